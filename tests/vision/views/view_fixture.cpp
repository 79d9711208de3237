// TLogView: event logging for the routing tests.
#include "tests/vision/views/view_fixture.h"

// The phase is read from the owner while it routes the event. A view without an owner, or one
// called in neither special phase, logs "focused".
void TLogView::HandleEvent(TEvent& event) {
  const char* phase = "focused";
  if (Owner != nullptr && Owner->Phase == phPreProcess) {
    phase = "pre";
  } else if (Owner != nullptr && Owner->Phase == phPostProcess) {
    phase = "post";
  }
  std::string what = "other";
  switch (event.What) {
    case evKeyDown: what = "key"; break;
    case evCommand: what = "command"; break;
    case evBroadcast: what = "broadcast"; break;
    case evMouseDown: what = "down"; break;
    default: break;
  }
  std::string entry = Name + ":" + phase + ":" + what;
  if (event.What == evCommand || event.What == evBroadcast) {
    entry += ":" + std::to_string(event.Command);
  }
  // The entry is made before the base class runs, so an event it clears is still logged as it
  // arrived.
  Log.push_back(entry);
  TView::HandleEvent(event);
  if ((event.What == evCommand || event.What == evBroadcast) && event.Command == Answers) {
    ClearEvent(event);
  }
}
