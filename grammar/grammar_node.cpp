// The nodes of one run's grammar tree, their rule index, and the newest tree.
#include "grammar/grammar_node.h"

#include <new>

#include "grammar/generation_state.h"

std::shared_ptr<TGrammarTree> CurrentTree;

TGrammarNode* TGrammarTree::NewNode() noexcept {
  if (Count >= MaxNodes) return nullptr;
  try {
    if (Count % BlockSize == 0) Blocks.push_back(std::make_unique<TGrammarNode[]>(BlockSize));
    return &Blocks.back()[Count++ % BlockSize];
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void TGrammarTree::AddRule(TGrammarNode* Rule) { RuleIndex.Insert(Rule); }

TGrammarNode* TGrammarTree::FindRule(std::string_view Name) const { return RuleIndex.Find(Name); }

TGrammarNode* FindRule(std::string_view Name) {
  if (CurrentTree && CurrentTree->First == RuleList) return CurrentTree->FindRule(Name);
  for (TGrammarNode* Rule = RuleList; Rule; Rule = Rule->Alternative) {
    if (Rule->Name == Name) return Rule;
  }
  return nullptr;
}
