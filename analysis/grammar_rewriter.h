// TGrammarRewriter: a grammar's rules read for rewriting, and the text edits that put a
// rewritten rule in place (the rules it adds right after it), remove a definition or add
// one before the first rule. Every other byte of the text stays as it is.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "analysis/fresh_names.h"
#include "analysis/grammar_shape.h"
#include "analysis/grammar_text.h"
#include "analysis/rule_syntax.h"
#include "analysis/text_edit.h"

class TGrammarRewriter {
public:
  explicit TGrammarRewriter(const TGrammarModel& Model);

  const TGrammarShape& Shape() const { return Tree; }
  const TGrammarText& Text() const { return Source; }
  TFreshNames& Names() { return Fresh; }

  // The rule number whose first definition holds the place, or -1.
  int RuleAt(TSourcePos Where) const;
  // The list and alternative whose first element is at the place, or false.
  bool WayAt(TSourcePos Where, int& List, size_t& Way) const;
  // The group list whose opening bracket is at the place, or -1.
  int GroupAt(TSourcePos Where) const;
  // The rule's first definition as the rewriter holds it.
  TSyntaxRule Rule(int R) const;
  // The alternatives of the rule named Name, or nullptr when none is defined.
  const std::vector<TSyntaxWay>* Body(const std::string& Name);
  // The alternatives of list List within Rule (its body, or a group of it).
  std::vector<TSyntaxWay>* ListWays(TSyntaxRule& Rule, int List) const;
  // The definition that begins with Node, as written.
  std::string DefinitionText(const TGrammarNode* Node) const;

  // Edits: rule R's first definition becomes Rewritten, Added follow it line by line.
  void Replace(int R, const TSyntaxRule& Rewritten, const std::vector<TSyntaxRule>& Added,
               std::vector<TTextEdit>& Edits) const;
  // Edits: the definition that begins with Node goes, with its line when nothing else is on it.
  void Remove(const TGrammarNode* Node, std::vector<TTextEdit>& Edits) const;
  // Edits: Line (a definition) on a line of its own before the first rule.
  void InsertBeforeFirstRule(const std::string& Line, std::vector<TTextEdit>& Edits) const;

private:
  struct TSpan {
    size_t Begin, End;                 // the definition's first byte and just past its "."
  };
  TSpan SpanOf(const TGrammarNode* Node) const;

  TGrammarShape Tree;
  TGrammarText Source;
  TFreshNames Fresh;
  std::unordered_map<std::string, std::vector<TSyntaxWay>> Bodies;  // read on demand
};
