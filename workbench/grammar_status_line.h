// TGrammarStatusLine: the status line with the workbench's hint for each help context.
#pragma once

#include <string>

#include "vision/menus/status_line.h"

class TGrammarStatusLine : public TStatusLine {
public:
  using TStatusLine::TStatusLine;
  std::string Hint(uint16_t AHelpCtx) override;
  // A press of any button but the left alone is left to the application's event source,
  // which drops it: the status line sees clicks before that source does. A key whose item
  // has no command is only named there: it goes on to the view that reads it.
  void HandleEvent(TEvent& Event) override;
};
