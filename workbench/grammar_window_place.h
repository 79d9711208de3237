// TGrammarWindowPlace: a grammar window remembered by a window that outlives it (Messages,
// First/Follow), found again on the desktop only while it is still there, whatever name it
// has been saved under since.
#pragma once

#include <cstdint>
#include <string>

#include "grammar/grammar_node.h"

class TGrammarEditWindow;

class TGrammarWindowPlace {
public:
  TGrammarWindowPlace() = default;
  explicit TGrammarWindowPlace(TGrammarEditWindow* AWindow);

  // The remembered window when it is still on the desktop; nullptr once it has gone.
  TGrammarEditWindow* Find() const;
  uint32_t GetSerial() const { return Serial; }

private:
  uint32_t Serial = 0;                 // the window's serial number; 0 for none
};

// The grammar a command of the learner's tools works on: the active grammar window; or,
// while a window that belongs to a grammar is active (its Messages, First/Follow or Try
// window, or the Syntax diagram, which follows the front grammar), that grammar's window
// when it is still open; nullptr otherwise.
TGrammarEditWindow* GrammarInView();

// Brings Window forward with its cursor on Where (none for line 0). When it would cover
// the window that answers Beside (a find broadcast), it ends above it when that is the
// Messages window, else the two are tiled, so both stay in sight.
void ShowGrammarPlace(TGrammarEditWindow* Window, TSourcePos Where, uint16_t Beside);
