// A grammar window for the grammar tests: a title and a changeable text, with its tables.
#pragma once

#include <string>

#include "grammar/grammar_source.h"

class TGrammarFixture : public TGrammarSource {
public:
  explicit TGrammarFixture(std::string AText, std::string ATitle = "/WORK/TEST.GRM")
      : Text(std::move(AText)), Title(std::move(ATitle)) {}
  std::string GrammarTitle() const override { return Title; }
  const TTextBuffer& GrammarText() const override { return Text; }
  void SetText(std::string AText) { Text = TStringBuffer(std::move(AText)); }

private:
  TStringBuffer Text;
  std::string Title;
};
