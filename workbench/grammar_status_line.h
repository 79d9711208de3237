// TGrammarStatusLine: the status line with the workbench's hint for each help context.
#pragma once

#include <string>

#include "vision/menus/status_line.h"

class TGrammarStatusLine : public TStatusLine {
public:
  using TStatusLine::TStatusLine;
  std::string Hint(uint16_t AHelpCtx) override;
};
