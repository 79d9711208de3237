// TLabel: the caption of a control. Its hot key (Alt+letter) or a click on it
// focuses the linked control; it is highlighted while that control has the focus.
#pragma once

#include <string>

#include "vision/dialogs/static_text.h"

class TLabel : public TStaticText {
 public:
  TLabel(const TRect& bounds, const std::string& text, TView* link);

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  const TPalette* GetPalette() const override;

  TView* Link;  // the control this label names; not owned
  bool Light;   // the link has the focus

 private:
  void FocusLink(TEvent& event);
};
