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

// Remembers Window as the grammar shown by the window that answers Shower (a find
// broadcast: the Messages or the First/Follow window's).
void RememberShownGrammar(uint16_t Shower, TGrammarEditWindow* Window);
// The grammar a command of the learner's tools works on: the active grammar window; or,
// while a window that shows a grammar is active (Messages, First/Follow), the grammar
// window it shows, when that is still open; nullptr otherwise.
TGrammarEditWindow* GrammarInView();

// Brings Window forward with its cursor on Where (none for line 0). When it would cover
// the top of the window that answers Beside (a find broadcast: the Messages window's,
// say), its bottom moves up to that window's top, so both stay in sight.
void ShowGrammarPlace(TGrammarEditWindow* Window, TSourcePos Where, uint16_t Beside);
