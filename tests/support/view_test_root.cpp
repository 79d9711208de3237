// ViewTestRoot: the root group of view tests.
#include "tests/support/view_test_root.h"

// Stands in for the application in view tests: views draw into Buffer, and Flush presents it on
// the backend. The constructor puts Buffer in the shared TView::ScreenBuffer and the destructor
// restores the saved pointer, so roots must be destroyed in reverse order of creation. Run draws
// once and then loops in Execute until a quit command ends it.
ViewTestRoot::ViewTestRoot(MemoryBackend& backend, const TPalette* palette)
    : TGroup(TRect(TPoint{0, 0}, backend.Size())), Background(nullptr), Screen(backend),
      Buffer(backend.Size().X, backend.Size().Y), AppPalette(palette),
      SavedScreen(TView::ScreenBuffer) {
  TView::ScreenBuffer = &Buffer;
  TView::SetCommands([] {
    TCommandSet all;
    all.EnableAll();
    all.Disable(TCommandSet{cmZoom, cmClose, cmResize, cmNext, cmPrev});
    return all;
  }());
  TView::CommandSetChanged = false;
  State |= sfSelected | sfFocused | sfModal;
  SetState(sfExposed, true);
  Background = new TView(GetExtent());
  Background->GrowMode = gfGrowHiX | gfGrowHiY;
  Insert(Background);
}

ViewTestRoot::~ViewTestRoot() {
  SetState(sfExposed, false);
  TView::ScreenBuffer = SavedScreen;
}

void ViewTestRoot::Flush() {
  ResetCursor();
  Screen.Flush(Buffer);
}

void ViewTestRoot::GetEvent(TEvent& event) {
  if (!Pending.empty()) {
    event = Pending.front();
    Pending.pop_front();
    return;
  }
  for (;;) {
    if (TView::CommandSetChanged) {
      // Cleared before the broadcast, so that a change made by a handler is announced on the next
      // pass.
      TView::CommandSetChanged = false;
      Message(this, evBroadcast, cmCommandSetChanged, nullptr);
    }
    Flush();
    event = Screen.GetEvent(0);
    if (event.What != evResize) {
      return;
    }
    // The buffer is resized first because Redraw draws into it at the new size.
    Buffer.Resize(event.Where.X, event.Where.Y);
    TRect r(TPoint{0, 0}, event.Where);
    ChangeBounds(r);
    Redraw();
  }
}

void ViewTestRoot::PutEvent(TEvent& event) { Pending.push_back(event); }

void ViewTestRoot::HandleEvent(TEvent& event) {
  TGroup::HandleEvent(event);
  // Reached after the group, so a view that clears the quit command keeps the loop running.
  if (event.What == evCommand && event.Command == cmQuit) {
    EndModal(cmQuit);
    ClearEvent(event);
  }
}

uint16_t ViewTestRoot::Run() {
  Redraw();
  return Execute();
}
