// The Try window's fixed lines: TTryOutcomeView, the verdict on a divider line with two
// lines of detail under it, and TTryPageBar, the names of the result pages (the shown one
// lit) and the token classes in force.
#pragma once

#include <string>

#include "inspectors/try_report.h"
#include "vision/editors/indicator.h"
#include "vision/views/view.h"

class TTryOutcomeView : public TView {
public:
  explicit TTryOutcomeView(const TRect& Bounds);  // three lines high
  void Draw() override;
  const TPalette* GetPalette() const override;

  void ShowOutcome(TTryVerdict AVerdict, std::string ASummary, std::string ADetail,
                   std::string APlace);

  TTryVerdict Verdict = TTryVerdict::NotRun;
  std::string Summary, Detail, Place;
};

// The input's caret as line:column on the divider line, where the error's place is read.
class TTryCaretView : public TIndicator {
public:
  explicit TTryCaretView(const TRect& Bounds);
  void Draw() override;
  const TPalette* GetPalette() const override;
};

// Program: the compiled runnable program's run (Alt+P), shown without a name on the bar.
enum class TTryPage : uint8_t { Tree, Symbols, Trace, Examples, Program };

class TTryPageBar : public TView {
public:
  explicit TTryPageBar(const TRect& Bounds);
  void Draw() override;
  const TPalette* GetPalette() const override;
  // A click on a page name shows that page; on the classes, opens their dialog.
  void HandleEvent(TEvent& Event) override;

  TTryPage Page = TTryPage::Tree;
  std::string Classes;                 // the token classes, as the bar shows them
};
