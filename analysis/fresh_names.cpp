// The names a grammar already has: every symbol of its tree (rules, calls, terminals,
// key words) and every punctuation name.
#include "analysis/fresh_names.h"

#include "analysis/grammar_shape.h"
#include "analysis/pascal_names.h"

TFreshNames::TFreshNames(const TGrammarModel& Model) {
  TGrammarShape Shape;
  BuildShape(Model.FirstRule(), Shape);
  for (const TGrammarNode* Rule = Model.FirstRule(); Rule != nullptr; Rule = Rule->Alternative) {
    Used.insert(PascalKey(Rule->Name));
  }
  for (std::string_view Name : Shape.TerminalNames) Used.insert(PascalKey(Name));
  for (const auto& [Name, Number] : Shape.RuleNumber) Used.insert(PascalKey(Name));
  for (size_t R = 0; R < Shape.Rules.size(); ++R) {
    ForEachElement(Shape, Shape.Rules[R].Body, [&](const TElement& E, int) {
      if (E.Kind == TElementKind::Reference) Used.insert(PascalKey(E.Node->Name));
    });
  }
  if (Model.Source && Model.Source->PonctuationList) {
    const TPonctCollection& Ponctuation = *Model.Source->PonctuationList;
    for (int I = 0; I < Ponctuation.Count(); ++I) Used.insert(PascalKey(Ponctuation.At(I)->Name));
  }
}

bool TFreshNames::Taken(std::string_view Name) const { return Used.count(PascalKey(Name)) > 0; }

std::string TFreshNames::Make(std::string_view Base, std::string_view Suffix) {
  constexpr size_t MaxName = 80, Spare = 4;  // room for up to four letters after the suffix
  const std::string Stem = std::string(Base.substr(0, MaxName - Suffix.size() - Spare)) + std::string(Suffix);
  std::string Name = Stem;
  for (size_t N = 0; Taken(Name); ++N) {
    // a, b, ... z, aa, ab, ...: the N-th word of letters.
    std::string Letters;
    for (size_t K = N + 1; K > 0; K = (K - 1) / 26) Letters.insert(Letters.begin(), static_cast<char>('a' + (K - 1) % 26));
    Name = Stem + Letters;
  }
  Used.insert(PascalKey(Name));
  return Name;
}
