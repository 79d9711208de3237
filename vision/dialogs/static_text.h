// TStaticText: a text drawn in a dialog. Character 3 at the start of a line
// centres it, character 13 breaks a line, long lines wrap at blanks.
#pragma once

#include <string>

#include "vision/views/view.h"

class TStaticText : public TView {
 public:
  TStaticText(const TRect& bounds, const std::string& text);

  void Draw() override;
  const TPalette* GetPalette() const override;
  // The text to draw; TParamText formats it from its parameters.
  virtual std::string GetText() const;

  std::string Text;
};
