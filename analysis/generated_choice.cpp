// The generated code's choice at a decision.
#include "analysis/generated_choice.h"

TGeneratedChoices::TGeneratedChoices(const TGrammarSets& ASets, const TGeneratedCode& Code)
    : Shape(ASets.Shape), ByList(ASets.Shape.Lists.size()) {
  std::unordered_map<const TGrammarNode*, int> ListAt;
  for (size_t L = 0; L < Shape.Lists.size(); ++L) ListAt.emplace(Shape.Lists[L].At, static_cast<int>(L));
  for (const TGeneratedDecision& D : Code.Decisions) {
    auto It = ListAt.find(D.At);
    if (It == ListAt.end() || Shape.Lists[static_cast<size_t>(It->second)].Ways.size() != D.Leads.size()) {
      continue;
    }
    TIndexed& Own = ByList[static_cast<size_t>(It->second)];
    if (Own.Code != nullptr) continue;  // the first decision written at a place stands
    Own.Code = &D;
    for (size_t W = 0; W < D.Leads.size(); ++W) {
      if (D.Leads[W] != nullptr) Own.WayOf.emplace(TerminalOf(D.Leads[W]), W);
    }
    if (!D.Loop || D.LoopSet.AllParts() == nullptr) continue;
    SettleParts(*D.LoopSet.AllParts(), D.LoopSet.Part());
    Indexed[D.LoopSet.Part()] = true;
  }
}

// The terminal sets of the loop parts up to Last, each from its terminals and the sets of
// the parts within, by words.
void TGeneratedChoices::SettleParts(const TLoopParts& Parts, uint32_t Last) {
  if (Indexed.size() < Parts.size()) Indexed.resize(Parts.size(), false);
  while (PartTerminals.size() <= Last) {
    TTerminalSet Set;
    for (const TLoopItem& Item : Parts[static_cast<uint32_t>(PartTerminals.size())].Items) {
      if (Item.Terminal == nullptr) {
        Set.AddAll(PartTerminals[Item.Part]);
      } else if (const int N = TerminalOf(Item.Terminal); N >= 0) {
        Set.Add(N);
      }
    }
    PartTerminals.push_back(std::move(Set));
  }
}

const TGeneratedDecision* TGeneratedChoices::Of(int List) const {
  return ByList[static_cast<size_t>(List)].Code;
}

int TGeneratedChoices::TerminalOf(const TGrammarNode* Node) const {
  if (const int* Known = NumberOf.Find(Node)) return *Known;
  auto It = Shape.TerminalNumber.find(Node->Name);
  return NumberOf[Node] = It == Shape.TerminalNumber.end() ? -1 : It->second;
}

const TTerminalSet& TGeneratedChoices::LoopTerminals(const TGeneratedDecision& D) const {
  static const TTerminalSet None;
  const uint32_t Part = D.LoopSet.Part();
  return D.LoopSet.AllParts() != nullptr && Part < Indexed.size() && Indexed[Part] ? PartTerminals[Part] : None;
}

bool TGeneratedChoices::InLoopSet(const TGeneratedDecision& D, int Terminal) const {
  return Terminal >= 0 && LoopTerminals(D).Has(Terminal);
}

std::string TGeneratedChoices::DoesOn(int List, int Terminal) const {
  const TIndexed& Own = ByList[static_cast<size_t>(List)];
  const TGeneratedDecision* D = Own.Code;
  if (D == nullptr) return "";
  if (D->Loop && !InLoopSet(*D, Terminal)) return "leaves the loop";
  if (D->Form == TGeneratedForm::Sequence && D->Leads[0] == nullptr) {
    return D->Loop ? "goes round the loop" : "enters the option untested";
  }
  if (auto It = Own.WayOf.find(Terminal); It != Own.WayOf.end()) {
    return D->Form == TGeneratedForm::Sequence ? (D->Loop ? "goes round the loop" : "enters the option")
                                                : "takes alternative " + std::to_string(It->second + 1);
  }
  switch (Shape.Lists[static_cast<size_t>(List)].Kind) {
    case TListKind::Option:
      return "skips the option";
    case TListKind::Repetition:
      return "goes round the loop without reading";
    case TListKind::RuleBody:
      break;
  }
  return "reports an error";
}
