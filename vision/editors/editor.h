// TEditor: the text editor view over TEditCore: drawing with tabs to 8 columns, the key map
// (arrows, WordStar Ctrl letters, Ctrl+K and Ctrl+Q pairs), mouse, scroll bars, the clipboard
// and find/replace. The global Clipboard is the editor that cut and copied text goes to.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "vision/editors/edit_core.h"
#include "vision/views/view.h"

class TScrollBar;
class TIndicator;

class TEditor : public TView, public TEditCore {
public:
  static constexpr int MaxLineLength = 256;   // columns the horizontal scroll bar covers

  TEditor(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar,
          TIndicator* aIndicator);
  ~TEditor() override;

  TScrollBar* HScrollBar;    // not owned: the window holds them
  TScrollBar* VScrollBar;
  TIndicator* Indicator;
  TPoint Delta;              // column and line shown at the top left
  TPoint Limit;              // columns and lines there are to scroll over
  bool Selecting = false;    // Ctrl+K B: movement extends the selection until the block ends
  int KeyState = 0;          // 0, or the prefix Ctrl+K (1) or Ctrl+Q (2) just typed

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  const TPalette* GetPalette() const override { return &CEditor; }
  void SetState(uint16_t aState, bool enable) override;
  void ChangeBounds(const TRect& bounds) override;
  bool Valid(uint16_t command) override;

  bool IsClipboard() const;
  // Inserts the other editor's selection here (replacing this one's); the clipboard selects it.
  bool InsertFrom(TEditor* editor);
  void ClipCut();
  void ClipCopy();
  void ClipPaste();
  void Find();
  void Replace();
  void DoSearchReplace();
  bool Search(const std::string& findStr, uint16_t options);  // selects the next match
  void ScrollTo(int x, int y);
  // Replaces each range [From, To) of the text as it stands now by its text, as one step
  // that Undo takes back whole; the ranges must not overlap. False when the text would
  // not fit (what was done is undone).
  struct TRangeText {
    uint16_t From, To;
    std::string Text;
  };
  bool ReplaceRanges(std::vector<TRangeText> Ranges);
  void TrackCursor(bool center);
  virtual void UpdateCommands();
  // Whether the text holds changes the user would lose if the program ended now, and the
  // file its emergency copy is named after (empty: untitled). Asked of every live editor when
  // the program must end, also in the crash handler: neither may allocate or lock.
  virtual bool NeedsRescue() const noexcept { return false; }
  virtual const std::string& RescueName() const noexcept;

protected:
  void SetCmdState(uint16_t command, bool enable);
  void Update();   // scroll bars, indicator, caret and text brought in line with the buffer
  void OutOfMemory() override;
  void TextChanged() override { DrawPtrValid = false; }

private:
  // The cursor's line lies above or below the rows shown: a move from there centres it.
  bool CursorLineHidden() const { return CurLine() < Delta.Y || CurLine() >= Delta.Y + Size.Y; }
  bool ConvertEvent(TEvent& event);
  bool ExecuteCommand(uint16_t command, bool extend);
  void HandleMouse(TEvent& event);
  void InsertPasted(std::string_view text);
  void ToClipboard();
  uint16_t MousePtr(TPoint global);
  uint16_t LinePtr(int line);
  void DrawLine(int row, uint16_t linePtr, uint16_t color);

  int LockCount = 0;             // while above 0 Update waits: replace-all draws once at its end
  uint16_t DrawPtr = 0;          // start of line DrawLine, while DrawPtrValid
  int DrawLineNo = 0;
  bool DrawPtrValid = false;
};

extern TEditor* Clipboard;   // the editor of the clipboard window; nullptr when there is none
