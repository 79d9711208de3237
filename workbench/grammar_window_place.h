// TGrammarWindowPlace: a grammar window remembered by a window that outlives it (Messages,
// First/Follow), found again on the desktop only while it is still there.
#pragma once

#include <cstdint>
#include <string>

#include "grammar/grammar_node.h"

class TGrammarEditWindow;

class TGrammarWindowPlace {
public:
  TGrammarWindowPlace() = default;
  explicit TGrammarWindowPlace(TGrammarEditWindow* AWindow);

  // The remembered window when it is still on the desktop with the same title, else the
  // frontmost grammar window of that title; nullptr when there is none.
  TGrammarEditWindow* Find() const;
  const std::string& GetTitle() const { return Title; }

private:
  const void* Window = nullptr;        // compared, never followed: it may have gone
  std::string Title;                   // its full file name when remembered
};

// The active grammar window; or, while the window that answers Shower (a find broadcast)
// is active, the grammar window Shown that it shows, when that is still open.
TGrammarEditWindow* ActiveOrShownGrammar(uint16_t Shower, const TGrammarWindowPlace& Shown);

// Brings Window forward with its cursor on Where (none for line 0). When it would cover
// the top of the window that answers Beside (a find broadcast: the Messages window's,
// say), its bottom moves up to that window's top, so both stay in sight.
void ShowGrammarPlace(TGrammarEditWindow* Window, TSourcePos Where, uint16_t Beside);
