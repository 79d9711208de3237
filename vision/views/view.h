// TView: the base of everything on screen. A view owns a rectangle in its owner's
// coordinates, draws itself through its palette, takes events and joins the focus
// chain. Drawing goes straight to the screen, clipped by the owners and hidden where
// views in front (or their shadows) cover it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "vision/objects/command_set.h"
#include "vision/objects/object.h"
#include "vision/objects/rect.h"
#include "vision/platform/screen_buffer.h"
#include "vision/views/commands.h"
#include "vision/views/draw_buffer.h"
#include "vision/views/event.h"
#include "vision/views/help_contexts.h"
#include "vision/views/palettes.h"
#include "vision/views/view_flags.h"

class TGroup;

class TView : public TObject {
 public:
  explicit TView(const TRect& bounds);
  // Removes the view from its owner first (without redrawing through overrides: use
  // Destroy for a view on screen so its own SetState still runs).
  ~TView() override;

  TGroup* Owner = nullptr;
  TView* Next = nullptr;        // next in the owner's circular z-order list (towards the back)
  TPoint Origin;                // top-left in the owner's coordinates
  TPoint Size;
  TPoint Cursor;                // caret place, local
  uint8_t GrowMode = 0;         // gf...
  uint8_t DragMode = dmLimitLoY;  // dm...
  uint16_t HelpCtx = hcNoContext;
  uint16_t State = sfVisible;   // sf...
  uint16_t Options = 0;         // of...
  uint16_t EventMask = evMouseDown | evKeyDown | evCommand;  // kinds the owner passes on

  // ---- events
  virtual void HandleEvent(TEvent& event);  // a click selects a selectable view
  virtual void GetEvent(TEvent& event);     // through the owners to the program
  virtual void PutEvent(TEvent& event);     // the next GetEvent returns it
  bool EventAvail();
  void ClearEvent(TEvent& event);           // What = evNothing, InfoPtr = this
  // Waits for an event in mask or a mouse release; false on the release.
  bool MouseEvent(TEvent& event, uint16_t mask);
  bool MouseInView(TPoint mouse) const;     // mouse in global coordinates
  TPoint MakeLocal(TPoint global) const;
  TPoint MakeGlobal(TPoint local) const;

  // ---- drawing
  virtual void Draw();                      // fills the view with blanks in colour 1
  void DrawView();                          // Draw when exposed, then the caret
  virtual const TPalette* GetPalette() const;  // nullptr: colours pass through unchanged
  // A palette index mapped through this view's palette and every owner's.
  uint8_t mapColor(uint8_t color) const;
  // Two indices at once: low byte and high byte mapped separately.
  uint16_t GetColor(uint16_t color) const;
  bool Exposed() const;
  void WriteBuf(int x, int y, int w, int h, const TCell* cells);  // h rows of w cells
  void WriteBuf(int x, int y, int w, int h, const TDrawBuffer& buffer);
  void WriteLine(int x, int y, int w, int h, const TDrawBuffer& buffer);  // one line h times
  void WriteChar(int x, int y, char c, uint8_t color, int count);  // color: palette index
  void WriteStr(int x, int y, std::string_view str, uint8_t color);

  // ---- caret
  void SetCursor(int x, int y);
  void ShowCursor();
  void HideCursor();
  void NormalCursor();                      // underline
  void BlockCursor();                       // block (insert state off in editors)
  virtual void ResetCursor();               // places the screen caret for this focused view
  void DrawCursor();                        // ResetCursor when focused

  // ---- state and options
  virtual void SetState(uint16_t aState, bool enable);
  bool GetState(uint16_t aState) const { return (State & aState) == aState; }
  virtual bool Valid(uint16_t command);     // true
  virtual uint16_t GetHelpCtx();            // hcDragging while dragged, else HelpCtx

  // ---- data records of dialogs
  virtual void GetData(void* rec);
  virtual void SetData(void* rec);
  virtual std::size_t DataSize();           // 0

  // ---- geometry
  virtual void ChangeBounds(const TRect& bounds);  // SetBounds and redraw
  virtual void SizeLimits(TPoint& min, TPoint& max);  // 0..owner's size
  virtual void CalcBounds(TRect& bounds, TPoint delta);  // new bounds after the owner grew by delta
  TRect GetBounds() const;                  // in the owner's coordinates
  TRect GetExtent() const;                  // (0, 0) to Size
  void SetBounds(const TRect& bounds);      // no redraw
  void Locate(TRect& bounds);               // size limited, then moved and redrawn
  void MoveTo(int x, int y);
  void GrowTo(int x, int y);
  // Moves (dmDragMove) or resizes (dmDragGrow) with the mouse while the button is held,
  // or from the keyboard: arrows move (Ctrl+arrows by 8), Shift+arrows resize, Home/End/
  // PgUp/PgDn go to the limits, Enter keeps, Esc restores.
  void DragView(TEvent& event, uint8_t mode, TRect& limits, TPoint minSize, TPoint maxSize);

  // ---- focus and z-order
  void Select();                            // selects in the owner (to the front if ofTopSelect)
  bool Focus();                             // selects along the owner chain if the current views let go
  void MakeFirst();                         // to the front of its owner
  void PutInFrontOf(TView* target);         // nullptr: to the back
  void Show();
  void Hide();
  TView* TopView();                         // the innermost modal view
  TView* Prev();                            // the view in front, circularly
  TView* NextView();                        // the view behind, nullptr at the back
  TView* PrevView();                        // the view in front, nullptr at the front

  // ---- modal execution
  virtual uint16_t Execute();               // cmCancel for a plain view
  virtual void EndModal(uint16_t command);  // ends the innermost modal loop

  // ---- command set, shared by every view
  static bool CommandEnabled(uint16_t command);  // commands above 255 always
  static void EnableCommands(const TCommandSet& commands);
  static void DisableCommands(const TCommandSet& commands);
  static void EnableCommand(uint16_t command);
  static void DisableCommand(uint16_t command);
  static void GetCommands(TCommandSet& commands);
  static void SetCommands(const TCommandSet& commands);
  // Every command except cmZoom, cmClose, cmResize, cmNext and cmPrev, which windows
  // enable while selected: the set the framework and each program start with.
  static TCommandSet StandardCommands();
  static TCommandSet CurCommandSet;  // StandardCommands until views change it
  // Set when the set changes; the program's idle step broadcasts cmCommandSetChanged
  // and clears it, so menus and the status line redraw their grey entries at once.
  static bool CommandSetChanged;

  // ---- screen wiring, set once by the program (or a test's root view)
  static TScreenBuffer* ScreenBuffer;   // where root views (Owner nullptr, sfExposed) draw
  static TView* TheTopView;             // the view ExecView runs, nullptr outside
  static uint8_t ShadowAttr;            // attribute of shadowed cells, 0x08
  static uint8_t ErrorAttr;             // colour of an index no palette maps, 0xCF

 protected:
  // Redraws what lies under a rectangle of the owner's coordinates (in front of lastView
  // excluded), after this view moved, hid or changed shape.
  void DrawUnderRect(const TRect& r, TView* lastView);
  void DrawUnderView(bool doShadow, TView* lastView);
  void DrawHide(TView* lastView);
  void DrawShow(TView* lastView);

 private:
  friend class TGroup;
  TRect ShadowedBounds() const;  // bounds plus the shadow when sfShadow
};

// Sends an event to receiver (nullptr: nothing) and returns the view that cleared it, or
// nullptr when none did. With evBroadcast this asks "who is there?".
TView* Message(TView* receiver, uint16_t what, uint16_t command, void* info);

// The platform's Dispose: takes the view out of its owner (with its own overrides still
// in force) and deletes it. Accepts nullptr.
void Destroy(TView* view);
