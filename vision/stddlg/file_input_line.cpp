// TFileInputLine: the name of the focused entry, or its directory with the wildcard.
#include "vision/stddlg/file_input_line.h"

#include "vision/stddlg/file_list.h"
#include "vision/stddlg/stddlg_commands.h"

TFileInputLine::TFileInputLine(const TRect& bounds, int maxLen) : TInputLine(bounds, maxLen) {
  EventMask |= evBroadcast;
}

void TFileInputLine::HandleEvent(TEvent& event) {
  TInputLine::HandleEvent(event);
  if (event.What != evBroadcast || event.Command != cmFileFocused || GetState(sfSelected)) return;
  const auto* rec = static_cast<const TSearchRec*>(event.InfoPtr);
  if (rec == nullptr) return;
  std::string text = rec->Directory ? rec->Name + "/" + WildCard : rec->Name;
  SetData(&text);
  DrawView();
}
