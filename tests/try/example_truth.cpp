// CompareExamples: the search's sentences against every input the try run reads to its end.
#include "tests/try/example_truth.h"

#include <map>
#include <set>

#include "analysis/earley_recogniser.h"
#include "analysis/example_sentences.h"
#include "analysis/grammar_shape.h"
#include "analysis/plain_grammar.h"
#include "analysis/sample_input.h"
#include "grammar/symbol_tables.h"

namespace {

constexpr size_t MaxSymbols = 64;      // the longest input the search tries

// The table's symbol that the generated code's test of a terminal names (by its
// enumerator: a punctuation named as a key word is that key word's test), or -1.
int SymbolTested(const TGrammarModel& Model, const TTokenTable& Table, std::string_view Name) {
  if (Name.empty()) return -1;
  std::string Enumerator(Name);
  if (IsPonctChar(Name[0])) {
    const TPonctItem* Item = Model.Source->PonctuationList->FindSymbol(Name);
    if (Item == nullptr) return -1;
    Enumerator = Item->Name;
  }
  return Table.FindEnumerator("Symb" + Enumerator);
}

// The grammar's language over the table's symbols: its terminals renumbered as the
// symbols their tests name, so that a sentence read from a text can be recognised.
class TLanguage {
public:
  TLanguage(const TGrammarModel& Model, const TTokenTable& Table) {
    TAlphabet Alphabet;
    BuildPlainGrammar(Model, Alphabet, Plain);
    TGrammarShape Shape;
    BuildShape(Model.FirstRule(), Shape);
    std::vector<int> SymbolOf;
    for (std::string_view Name : Shape.TerminalNames) {
      const auto N = static_cast<size_t>(Alphabet.Number(Name));
      if (N >= SymbolOf.size()) SymbolOf.resize(N + 1, Unread);
      const int Symbol = SymbolTested(Model, Table, Name);
      if (Symbol >= 0) SymbolOf[N] = Symbol;
    }
    for (TProduction& P : Plain.Productions) {
      for (TPlainSymbol& S : P.Right) {
        if (!IsNonterminal(S)) S = static_cast<size_t>(S) < SymbolOf.size() ? SymbolOf[static_cast<size_t>(S)] : Unread;
      }
    }
  }
  bool Derives(const std::vector<int>& Symbols) const { return Plain.Start >= 0 && Recognises(Plain, Symbols); }

private:
  static constexpr int Unread = 1 << 30;  // a terminal no input symbol is read as
  TPlainGrammar Plain;
};

std::string TextOf(const TTokenTable& Table, const std::vector<int>& Input) {
  std::string Text;
  for (int Symbol : Input) Text += (Text.empty() ? "" : " ") + SampleText(Table, Symbol);
  return Text;
}

// Whether the text, read as the parser reads it, is accepted and derived by the grammar;
// Symbols are those it is read as.
bool IsSentence(const TTryGrammar& Grammar, const TLanguage& Language, const std::string& Text,
                std::vector<int>& Symbols) {
  TTokenized Read;
  Tokenize(Grammar.Tokens(), Text, Read);
  Symbols.clear();
  for (const TInputSymbol& S : Read.Symbols) Symbols.push_back(S.Symbol);
  TTryResult Run;
  return !Read.Failed && TryRunSymbols(Grammar, std::move(Read), {false, false, false}, Run) &&
         Run.Outcome == TTryOutcome::Accepted && Language.Derives(Symbols);
}

// The sentences of every input reached, level by level, in order of length and then of the
// parser's expected symbols at each step: the accepted inputs whose text is read as they
// are (the text of another is the text of the input it is read as, met on its own).
struct TEnumeration {
  std::vector<std::string> Sentences;
  std::map<std::string, size_t> Place;  // by text: its place in Sentences
  size_t Length = 0;
  bool Complete = false;
};

void Enumerate(const TTryGrammar& Grammar, const TLanguage& Language, size_t Runs, TEnumeration& Out,
               std::vector<std::string>& Faults) {
  const TTokenTable& Table = Grammar.Tokens();
  struct TInput {
    std::vector<int> Symbols;
    bool Listed;                       // its last symbol was among those expected before it,
                                       // or the run before it ended on no test (a recursion)
  };
  std::vector<TInput> Level{{{}, true}};
  size_t Made = 0;
  for (size_t Length = 0;; ++Length) {
    std::vector<TInput> Next;
    for (const TInput& Input : Level) {
      TTryResult Run;
      ++Made;
      if (!TryRunSymbols(Grammar, InputOfSymbols(Table, Input.Symbols), {false, false, true}, Run)) return;
      const bool Accepted = Run.Outcome == TTryOutcome::Accepted;
      if (!Accepted && Run.Reads <= Input.Symbols.size()) continue;  // stopped before its end
      if (!Input.Listed) Faults.push_back("the run reads on with a symbol it did not expect: " + TextOf(Table, Input.Symbols));
      const std::string Text = TextOf(Table, Input.Symbols);
      std::vector<int> Symbols;
      if (Accepted && IsSentence(Grammar, Language, Text, Symbols) && Symbols == Input.Symbols) {
        if (Out.Place.count(Text) != 0) Faults.push_back("two inputs written " + Text);
        Out.Place[Text] = Out.Sentences.size();
        Out.Sentences.push_back(Text);
      }
      if (Length == MaxSymbols) {
        Next.push_back({});            // one input longer still goes on: there may be more
        continue;
      }
      std::vector<bool> Expected(Table.Symbols().size());
      for (int S : Run.Error.Expected) Expected[static_cast<size_t>(S)] = true;
      std::vector<int> Order = Run.Error.Expected;
      for (size_t S = 0; S < Expected.size(); ++S) {
        if (!Expected[S]) Order.push_back(static_cast<int>(S));
      }
      const bool Tested = Accepted || Run.Outcome == TTryOutcome::SyntaxError;
      for (int S : Order) {
        Next.push_back({Input.Symbols, Expected[static_cast<size_t>(S)] || !Tested});
        Next.back().Symbols.push_back(S);
      }
    }
    Out.Length = Length;
    Out.Complete = Next.empty();
    if (Next.empty() || Length == MaxSymbols || Made + Next.size() > Runs) return;
    Level = std::move(Next);
  }
}

// The printed sentences against the enumeration: each a sentence, none twice, shortest
// first; those within the enumeration's length its first ones, in its order; fewer than
// asked for only with the note, and the note only when there may be more.
void Compare(const TTryGrammar& Grammar, const TLanguage& Language, const TExampleSearch& Found, int Count,
             const TEnumeration& Known, TExampleTruth& Truth) {
  // The note of a bound: under the sentences, or the line that says none was found.
  std::string Note = BoundedSearchText(Found, Count);
  if (Found.Sentences.empty()) {
    Note = NoExampleText(Grammar, Found);
    if (Note.find("bound") == std::string::npos && Note.find(" tried") == std::string::npos) Note.clear();
  }
  std::set<std::string> Printed;
  size_t Last = 0, Within = 0;
  for (const std::string& Text : Found.Sentences) {
    std::vector<int> Symbols;
    if (!IsSentence(Grammar, Language, Text, Symbols)) Truth.Faults.push_back("no sentence printed: " + Text);
    const size_t Length = Symbols.size();
    if (!Printed.insert(Text).second) Truth.Faults.push_back("printed twice: " + Text);
    if (Length < Last) Truth.Faults.push_back("shorter after longer: " + Text);
    Last = std::max(Last, Length);
    if (Length > Known.Length) continue;
    ++Truth.Compared;
    const auto It = Known.Place.find(Text);
    if (It == Known.Place.end()) {
      Truth.Faults.push_back("printed, not found by the enumeration: " + Text);
    } else if (It->second != Within) {
      Truth.Faults.push_back("printed at " + std::to_string(Within) + ", the enumeration's " +
                             std::to_string(It->second) + ": " + Text);
    }
    ++Within;
  }
  const bool Short = Found.Sentences.size() < static_cast<size_t>(Count);
  if (!Short && Found.Sentences.size() > static_cast<size_t>(Count)) Truth.Faults.push_back("more printed than asked for");
  if (Within < Known.Sentences.size() && Last > Known.Length) {
    Truth.Faults.push_back("a longer sentence printed before " + Known.Sentences[Within]);
  } else if (Within < Known.Sentences.size() && Short && Note.empty()) {
    Truth.Faults.push_back(std::to_string(Found.Sentences.size()) + " of " + std::to_string(Count) +
                           " printed without a note, missing: " + Known.Sentences[Within]);
  }
  if (!Note.empty() && Known.Complete && Within == Known.Sentences.size()) {
    Truth.Faults.push_back("a note of a bound though every sentence was printed: " + Note);
  }
}

}  // namespace

TExampleTruth CompareExamples(const std::string& Text, int Count, size_t Runs) {
  TExampleTruth Truth;
  TGrammarModel Model;
  if (!BuildModel("T.GRM", Text, 0, false, Model)) return Truth;
  const auto Grammar = MakeTryGrammar(Model, {});
  if (Grammar == nullptr || !Grammar->Generated()) return Truth;
  Truth.Generated = true;
  const TLanguage Language(Model, Grammar->Tokens());
  TExampleSearch Found;
  if (!SearchExamples(*Grammar, Count, Found)) {
    Truth.Faults.push_back("the search failed");
    return Truth;
  }
  TEnumeration Known;
  Enumerate(*Grammar, Language, Runs, Known, Truth.Faults);
  Truth.Printed = Found.Sentences.size();
  Truth.Known = Known.Sentences;
  Truth.Length = Known.Length;
  Truth.Complete = Known.Complete;
  Compare(*Grammar, Language, Found, Count, Known, Truth);
  return Truth;
}
