// TDiagram: the railroad diagram of one rule as a small geometry on a grid of character
// cells: boxes for terminals and rule names, track lines, and marks. LayoutRule computes it
// from the grammar tree; the syntax diagram window draws it in box characters and veldorc
// --diagrams as SVG, so both show the same picture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "grammar/grammar_node.h"

enum class TDiagramBoxKind : uint8_t {
  Terminal,                            // a quoted text or a key word
  RuleName,                            // a reference to a rule
};

// A box is three rows tall: its top edge, the row of its text and its track, its bottom edge.
struct TDiagramBox {
  int X = 0, Y = 0;                    // top-left cell
  int W = 0;                           // columns, both sides included: the text and 4
  TDiagramBoxKind Kind = TDiagramBoxKind::Terminal;
  std::string Text;                    // the symbol as the tree holds it (code page 437)
  const TGrammarNode* Node = nullptr;  // the symbol's node: its place in the text
};

// A straight piece of track between two cell centres, both ends included; X1 <= X2, Y1 <= Y2,
// and either X1 == X2 or Y1 == Y2.
struct TDiagramLine {
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

enum class TDiagramMarkKind : uint8_t {
  Start,                               // where the rule's track begins
  End,                                 // where it ends
  Back,                                // on a repetition's loop: the way runs right to left
};

struct TDiagramMark {
  int X = 0, Y = 0;
  TDiagramMarkKind Kind = TDiagramMarkKind::Start;
};

struct TDiagram {
  const TGrammarNode* Rule = nullptr;  // the rule drawn
  int Width = 0, Height = 0;           // cells the drawing covers, from (0, 0)
  std::vector<TDiagramBox> Boxes;      // in the order of the rule's text
  std::vector<TDiagramLine> Lines;
  std::vector<TDiagramMark> Marks;
};

// The diagram of Rule (a rule node of a tree), its sequences wrapped onto further tracks so
// that it keeps within MaxWidth columns where it can; a single box wider than that stays
// whole. The diagram points into the tree, which must outlive it.
TDiagram LayoutRule(const TGrammarNode& Rule, int MaxWidth);
