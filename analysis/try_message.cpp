// The texts of a try run's outcome: the symbol found, the symbols expected, the message.
#include "analysis/try_run.h"

namespace {

// Words the outcome of a try run from its result and the grammar's token table. TryErrorMessage
// chooses the sentence by outcome and fills it with the symbol found, the symbols expected or a
// place in the grammar. A syntax error also carries the parser's own text in parentheses, lexical
// and grammar errors pass on their stored message unchanged, and an accepted run gives an empty
// string.
std::string ExpectedText(const TTokenTable& Table, const TTryError& E) {
  std::vector<std::string> Names;
  for (int Symbol : E.Expected) Names.push_back(Table.Display(Symbol));
  if (E.EndExpected) Names.emplace_back("end of input");
  std::string Text;
  for (size_t I = 0; I < Names.size(); ++I) {
    // The last name is joined with "or", the others with commas: three names give "A, B or C", and
    // a single one gets no separator.
    if (I > 0) Text += I + 1 == Names.size() ? " or " : ", ";
    Text += Names[I];
  }
  return Text;
}

std::string PlaceText(const TGrammarNode* Node) {
  if (Node == nullptr) return "?";
  return std::to_string(Node->Where.Line) + ":" + std::to_string(Node->Where.Col);
}

}  // namespace

std::string FoundText(const TTryResult& Result) {
  const int Found = Result.Error.Found;
  // At the end of the input Found equals the number of symbols, one past the last index, so this
  // test also guards the access below.
  if (Found < 0 || Found >= static_cast<int>(Result.Input.Symbols.size())) return "end of input";
  return "\"" + Result.Input.Symbols[static_cast<size_t>(Found)].Text + "\"";
}

std::string TryErrorMessage(const TTryGrammar& Grammar, const TTryResult& Result) {
  const TTryError& E = Result.Error;
  switch (Result.Outcome) {
    case TTryOutcome::Accepted:
      return {};
    case TTryOutcome::SyntaxError: {
      std::string Expected = ExpectedText(Grammar.Tokens(), E);
      std::string Text = "found " + FoundText(Result);
      // With no expected symbols recorded the clause is dropped, so the message does not end in a
      // bare "expected".
      if (!Expected.empty()) Text += ", expected " + Expected;
      return Text + " (" + E.ParserText + ")";
    }
    case TTryOutcome::LexicalError:
      return Result.Input.ErrorMessage;
    case TTryOutcome::EndlessLoop:
      return "found " + FoundText(Result) + ": the repetition at grammar " + PlaceText(E.Decision) +
             " goes round without reading a symbol (the generated parser loops forever)";
    case TTryOutcome::EndlessRecursion:
      return "found " + FoundText(Result) + ": rule " + (E.Decision ? std::string(E.Decision->Name) : "?") +
             " is called again before a symbol is read (the generated parser recurses until "
             "its stack overflows)";
    case TTryOutcome::TooDeep:
      return "found " + FoundText(Result) + ": more than " + std::to_string(MaxTryCalls) +
             " nested rule calls";
    case TTryOutcome::GrammarError:
      return E.ParserText;
  }
  return {};
}
