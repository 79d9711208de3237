// TGeneratingWindow: the small progress window of a generation run, and ShowProgress,
// which adds a progress text (and the wait hint) to it.
#pragma once

#include <string>

#include "vision/views/window.h"

inline constexpr const char* WaitHintText = "Click Mouse or Press Key";

class TGeneratingWindow : public TWindow {
public:
  // FileText: NAME.PAS; DirText: the grammar's directory with its trailing "/". Each is
  // shortened from its left to its place, so that ".PAS" and the last directory show.
  TGeneratingWindow(const std::string& FileText, const std::string& DirText);
  // Passes cmClose on to the window; every other event is swallowed.
  void HandleEvent(TEvent& Event) override;
};

// A new line Text at (3,6) over the earlier ones; with WaitHint, "Click Mouse or Press Key" below.
void ShowProgress(const std::string& Text, bool WaitHint, TGeneratingWindow* Window);
