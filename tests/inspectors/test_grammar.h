// TTestGrammar, a grammar source held in a string for the inspector tests, and the
// expression grammar they look at.
#pragma once

#include <string>

#include "grammar/grammar_source.h"
#include "grammar/grammar_tree.h"
#include "grammar/output_frame.h"
#include "grammar/output_sink.h"
#include "tests/support/expr_grammar.h"

class TTestGrammar : public TGrammarSource {
public:
  TTestGrammar(std::string ATitle, std::string AText) : Title(std::move(ATitle)), Text(std::move(AText)) {}
  std::string GrammarTitle() const override { return Title; }
  const TTextBuffer& GrammarText() const override { return Text; }
  // Builds the tree and writes the code, as a successful run does.
  void Generate() {
    BuildTree(*this);
    TMemorySink Sink;
    GenerateCode(*this, Sink, "EXPR");
  }
  std::string Title;
  TStringBuffer Text;
};
