// TQuickFixDialog: the preview of a quick fix — the rules before and after, why the
// language stays the same, what it does to the other findings — with Apply, All of this
// kind and Cancel; or the reason no fix is offered. F1 shows the fix's help page.
#pragma once

#include <string>
#include <vector>

#include "analysis/quick_fix.h"
#include "vision/dialogs/dialog.h"

inline constexpr uint16_t cmQuickFixAll = 1160;   // the preview's All of this kind button
inline constexpr const char* QuickFixTitle = "Quick fix";
inline constexpr const char* NoQuickFixText = "No fix is offered: ";

// The preview's text, one line a row (wrapped by the dialog to its width).
std::vector<std::string> PreviewLines(const TQuickFix& Fix, const std::vector<std::string>& Effects);

class TQuickFixDialog : public TDialog {
public:
  // Sized to the lines, up to MaxRows of the desktop; All offers "All of this kind".
  TQuickFixDialog(const TQuickFix& Fix, const std::vector<std::string>& Effects, bool All, int MaxRows);
  // All of this kind ends the dialog as OK and Cancel do.
  void HandleEvent(TEvent& Event) override;
};
