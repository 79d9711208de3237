// TGroup: a view made of subviews in z-order. It owns them, draws them, routes events
// (keys and commands through the pre-process, focused and post-process phases, mouse
// events to the view under the pointer, broadcasts to all) and runs modal loops.
#pragma once

#include <cstdint>
#include <functional>

#include "vision/views/view.h"

class TGroup : public TView {
 public:
  enum SelectMode { normalSelect, enterSelect, leaveSelect };

  explicit TGroup(const TRect& bounds);
  ~TGroup() override;  // deletes every subview

  TView* Last = nullptr;     // the backmost subview; Last->Next is the frontmost
  TView* Current = nullptr;  // the selected subview
  uint8_t Phase = phFocused; // the phase of the event being routed
  uint16_t EndState = 0;     // the command that ends Execute
  TRect Clip;                // area being redrawn, in local coordinates (the extent outside redraws)
  uint8_t LockFlag = 0;      // while > 0 drawing is held back; Unlock to 0 redraws the group

  // ---- subviews
  TView* First() const;                       // the frontmost, nullptr when empty
  // Inserts in front, centred first when ofCenterX/ofCenterY, and shows it.
  void Insert(TView* p);
  void InsertBefore(TView* p, TView* target); // target nullptr: at the back
  void Delete(TView* p);                      // takes it out, keeps it alive
  // The action may delete the view it gets; iteration runs from the front to the back.
  void ForEach(const std::function<void(TView*)>& action);
  TView* FirstThat(const std::function<bool(TView*)>& test) const;
  TView* FirstMatch(uint16_t aState, uint16_t aOptions) const;
  int IndexOf(const TView* p) const;          // 1-based from the front, 0 when absent
  TView* At(int index) const;                 // inverse of IndexOf

  // ---- focus
  void SetCurrent(TView* p, SelectMode mode);
  void ResetCurrent();                        // the frontmost visible selectable view
  void SelectNext(bool forwards);
  bool FocusNext(bool forwards);

  // ---- drawing
  void Draw() override;                       // every subview
  void Redraw();
  void DrawSubViews(TView* p, TView* bottom); // from p towards the back, stopping before bottom
  void Lock();
  void Unlock();
  TRect ClipRect() const;                     // the extent, narrowed while a redraw under a rectangle runs
  void ResetCursor() override;                // the current subview's

  // ---- modal execution
  // Runs p modally: inserted if it has no owner (and taken out after), selected, its
  // loop run until EndModal; the command set and the previous top view are restored.
  uint16_t ExecView(TView* p);
  uint16_t Execute() override;                // GetEvent/HandleEvent until EndState is valid
  void EndModal(uint16_t command) override;
  virtual void EventError(TEvent& event);     // an event nobody took: passed to the owner

  void HandleEvent(TEvent& event) override;
  void SetState(uint16_t aState, bool enable) override;
  bool Valid(uint16_t command) override;      // every subview valid
  uint16_t GetHelpCtx() override;             // the current subview's, else the group's
  void ChangeBounds(const TRect& bounds) override;  // subviews follow their grow modes
  void GetData(void* rec) override;           // the subviews' records in z-order from the back
  void SetData(void* rec) override;
  std::size_t DataSize() override;

 protected:
  void InsertView(TView* p, TView* target);   // list surgery only
  void RemoveView(TView* p);

 private:
  friend class TView;
  bool ClipActive = false;  // Clip narrowed by a redraw under a rectangle
  void FocusView(TView* p, bool enable);
  void SelectView(TView* p, bool enable);
  TView* FindNext(bool forwards) const;
};
