// The nodes of one run's grammar tree, their rule index, and the newest tree.
#include "grammar/grammar_node.h"

#include <new>

#include "grammar/generation_state.h"

thread_local std::shared_ptr<TGrammarTree> CurrentTree;

bool TGrammarTree::AddBlock() noexcept {
  try {
    // Left uninitialised, since NewNode constructs each node in place. When Blocks grows, only the
    // owning pointers move, so node addresses hold.
    Blocks.push_back(std::make_unique_for_overwrite<TNodeStorage[]>(BlockSize));
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

void TGrammarTree::AddRule(TGrammarNode* Rule) { RuleIndex.Insert(Rule); }

TGrammarNode* TGrammarTree::FindRule(std::string_view Name) const { return RuleIndex.Find(Name); }

TGrammarNode* FindRule(std::string_view Name) {
  // The index serves only while RuleList starts the newest tree; otherwise the list is walked,
  // also giving the first match.
  if (CurrentTree && CurrentTree->First == RuleList) return CurrentTree->FindRule(Name);
  for (TGrammarNode* Rule = RuleList; Rule; Rule = Rule->Alternative) {
    if (Rule->Name == Name) return Rule;
  }
  return nullptr;
}
