// CompareGrammar: the inputs of one grammar, run by the try run and by the compiled parser.
#include "tests/try/differential.h"

#include <algorithm>
#include <random>
#include <set>
#include <sstream>

#include "analysis/example_sentences.h"
#include "analysis/try_run.h"

namespace {

using TSymbols = std::vector<int>;     // table symbols

TTokenized Synthetic(const TTokenTable& Table, const TSymbols& Input) {
  TTokenized T;
  uint32_t Col = 1;
  for (int Symbol : Input) {
    TInputSymbol S;
    S.Symbol = Symbol;
    S.Text = Table.Symbols()[static_cast<size_t>(Symbol)].Text;
    S.Where = {1, Col++};
    T.Symbols.push_back(std::move(S));
  }
  T.End = {1, Col};
  return T;
}

// The inputs one symbol off the accepted paths that make the run loop or recurse for
// ever: each prefix of each sentence, followed by each symbol a test at its end declined.
std::vector<TSymbols> EndlessInputs(const TTryGrammar& Grammar, const std::vector<TSymbols>& Sentences) {
  // A run that stops at the end of a prefix lists in Error.Expected what it would have taken
  // there, and each of these symbols is tried as the next one. The same input can be found from
  // several sentences; Add in MakeInputs drops the repeats.
  std::vector<TSymbols> Found;
  const TTokenTable& Table = Grammar.Tokens();
  TTryResult R;
  for (const TSymbols& S : Sentences) {
    // The bounds take in both the empty prefix and the whole sentence.
    for (size_t Length = 0; Length <= S.size(); ++Length) {
      const TSymbols Prefix(S.begin(), S.begin() + static_cast<std::ptrdiff_t>(Length));
      if (!TryRunSymbols(Grammar, Synthetic(Table, Prefix), {false, false}, R)) continue;
      for (int Next : R.Error.Expected) {
        TSymbols Longer = Prefix;
        Longer.push_back(Next);
        // The longer run needs a result of its own: writing it into R would change the Expected
        // list that this loop is walking through.
        TTryResult L;
        if (TryRunSymbols(Grammar, Synthetic(Table, Longer), {false, false}, L) &&
            (L.Outcome == TTryOutcome::EndlessLoop || L.Outcome == TTryOutcome::EndlessRecursion)) {
          Found.push_back(std::move(Longer));
        }
      }
    }
  }
  return Found;
}

// The endless inputs (a sixth at most), the example sentences and their variants, then
// random inputs: Count at most, no two alike.
std::vector<TSymbols> MakeInputs(const TTryGrammar& Grammar, int Count, uint32_t Seed) {
  // Order decides what gets in, since Add refuses everything once its limit is reached: endless
  // inputs first, then sentences, then variants, then random ones. The generator is seeded with
  // Seed alone, so a disagreement can be repeated with the same arguments.
  const int Symbols = static_cast<int>(Grammar.Tokens().Symbols().size());
  std::mt19937 Random(Seed);
  // Gives a number from 0 to N - 1. N must be at least 1, which is why the loops below check for
  // empty sentences and for a grammar without symbols before they draw.
  auto Below = [&Random](int N) { return std::uniform_int_distribution<int>(0, N - 1)(Random); };
  std::vector<TSymbols> Sentences;
  for (const std::string& Text : ExampleSentences(Grammar, 12)) {
    TTokenized T;
    Tokenize(Grammar.Tokens(), Text, T);
    if (T.Failed) continue;
    TSymbols S;
    for (const TInputSymbol& I : T.Symbols) S.push_back(I.Symbol);
    Sentences.push_back(std::move(S));
  }
  std::set<TSymbols> Seen;
  std::vector<TSymbols> Inputs;
  // Limit is compared with the size of the whole list, not with a share for each kind. The endless
  // inputs come first with Count / 6, so for a Count of 60 they stop at 10 and the others may fill
  // the list to 60. S is copied into Seen before it is moved into Inputs.
  auto Add = [&](TSymbols S, int Limit) {
    if (static_cast<int>(Inputs.size()) < Limit && Seen.insert(S).second) Inputs.push_back(std::move(S));
  };
  for (TSymbols& S : EndlessInputs(Grammar, Sentences)) Add(std::move(S), Count / 6);
  for (const TSymbols& S : Sentences) Add(S, Count);
  // A small grammar may not have Count different variants, so the number of rounds is bounded as
  // well; otherwise repeats could keep the loop going for ever.
  for (int Round = 0; Round < 4 * Count && static_cast<int>(Inputs.size()) < Count; ++Round) {
    if (Sentences.empty() || Symbols == 0) break;
    TSymbols S = Sentences[static_cast<size_t>(Below(static_cast<int>(Sentences.size())))];
    const int Kind = Below(4);
    // An empty sentence has no symbol to drop, repeat or replace; inserting one is the single
    // change that works on it.
    if (S.empty() && Kind != 2) continue;
    const auto At = S.begin() + (S.empty() ? 0 : Below(static_cast<int>(S.size())));
    switch (Kind) {
      case 0: S.erase(At); break;                         // a symbol dropped
      case 1: S.insert(At, *At); break;                   // repeated
      case 2: S.insert(At, Below(Symbols)); break;        // one more
      case 3: *At = Below(Symbols); break;                // replaced
    }
    Add(std::move(S), Count);
  }
  for (int Round = 0; Round < 4 * Count && static_cast<int>(Inputs.size()) < Count && Symbols > 0;
       ++Round) {
    // Random inputs have 0 to 6 symbols.
    TSymbols S(static_cast<size_t>(Below(7)));
    for (int& Symbol : S) Symbol = Below(Symbols);
    Add(std::move(S), Count);
  }
  return Inputs;
}

const char* EndName(TPascalEnd End) {
  switch (End) {
    case TPascalEnd::Accepted: return "accepted";
    case TPascalEnd::Error: return "error";
    case TPascalEnd::Timeout: return "time-out";
    case TPascalEnd::Crash: return "crash";
  }
  return "?";
}

// The try run's outcome as the program's would read.
TPascalRun Predicted(const TTryResult& R) {
  // Every outcome not named in the switch is expected as a crash, which is how an endless
  // recursion ends once the program's stack overflows.
  TPascalRun P;
  P.Reads = R.Reads;
  switch (R.Outcome) {
    case TTryOutcome::Accepted: P.End = TPascalEnd::Accepted; break;
    case TTryOutcome::SyntaxError:
      P.End = TPascalEnd::Error;
      P.Text = R.Error.ParserText;
      break;
    case TTryOutcome::EndlessLoop: P.End = TPascalEnd::Timeout; break;
    default: P.End = TPascalEnd::Crash; break;
  }
  return P;
}

// For a time-out or a crash the kind of end is enough: how many reads the program made by then
// depends on its speed and its stack, not on the grammar. Accepted and rejected inputs must also
// agree in reads and error text.
bool Alike(const TPascalRun& A, const TPascalRun& B) {
  if (A.End != B.End) return false;
  if (A.End == TPascalEnd::Timeout || A.End == TPascalEnd::Crash) return true;
  return A.Reads == B.Reads && A.Text == B.Text;
}

std::string Describe(const std::string& Name, const TTryGrammar& Grammar, const TSymbols& Input,
                     const TPascalRun& Run, const TPascalRun& Program) {
  std::ostringstream Out;
  Out << Name << ": input";
  for (int S : Input) Out << ' ' << Grammar.Tokens().Symbols()[static_cast<size_t>(S)].Text;
  Out << "\n  try run: " << EndName(Run.End) << " after " << Run.Reads << " reads " << Run.Text
      << "\n  program: " << EndName(Program.End) << " after " << Program.Reads << " reads "
      << Program.Text;
  return Out.str();
}

// Each symbol of the grammar and the end of the input put in the place of the symbol found
// at the error of R (on Input): the run on that input reads it on exactly when R expects
// it, and the program ends that run alike (so a loop, which hides the program's reads, is
// judged by the run's count, proved equal wherever the program ends).
void CompareExpected(const std::string& Name, const TTryGrammar& Grammar, const TSymbols& Input,
                     const TTryResult& R, TPascalHarness& Harness, TDifferentialFigures& Figures) {
  const auto Found = static_cast<size_t>(R.Error.Found);
  const TTokenTable& Table = Grammar.Tokens();
  const int Symbols = static_cast<int>(Table.Symbols().size());
  ++Figures.ExpectedLists;
  for (int Y = -1; Y < Symbols; ++Y) {  // -1: the end of the input
    if (Y < 0 && Found == Input.size()) continue;  // the end was found there
    TSymbols Tried(Input.begin(), Input.begin() + static_cast<std::ptrdiff_t>(Found));
    if (Y >= 0) Tried.push_back(Y);
    TTryResult Run;
    if (!TryRunSymbols(Grammar, Synthetic(Table, Tried), {false, false, false}, Run)) continue;
    const TPascalRun Expect = Predicted(Run);
    std::vector<int> Ordinals;
    for (int S : Tried) Ordinals.push_back(Table.Symbols()[static_cast<size_t>(S)].Ordinal);
    const TPascalRun Program =
        Harness.Run(Ordinals, Expect.End == TPascalEnd::Timeout ? 150 : 5000);
    ++Figures.SymbolsTried;
    const bool ReadOn = Y < 0 ? Run.Outcome == TTryOutcome::Accepted : Run.Reads >= Found + 2;
    const bool Listed = Y < 0 ? R.Error.EndExpected
                              : std::find(R.Error.Expected.begin(), R.Error.Expected.end(), Y) !=
                                    R.Error.Expected.end();
    if (ReadOn == Listed && Alike(Expect, Program)) continue;
    std::ostringstream Out;
    Out << Name << ": input";
    for (int S : Input) Out << ' ' << Table.Symbols()[static_cast<size_t>(S)].Text;
    Out << "\n  try run: " << R.Error.Message << "\n  with "
        << (Y < 0 ? std::string("the end") : Table.Symbols()[static_cast<size_t>(Y)].Text)
        << " there the run " << (ReadOn ? "reads on" : "does not read on") << " ("
        << EndName(Expect.End) << " after " << Run.Reads << " reads), the program "
        << EndName(Program.End) << " after " << Program.Reads << " reads " << Program.Text;
    Figures.Disagreements.push_back(Out.str());
  }
}

}  // namespace

void CompareGrammar(const std::string& Name, const std::string& Text, int Inputs, uint32_t Seed,
                    TPascalHarness& Harness, TDifferentialFigures& Figures, int ExpectedLists) {
  TGrammarModel Model;
  std::unique_ptr<TTryGrammar> Grammar;
  if (!BuildModel(Name + ".GRM", Text, 0, true, Model) ||
      !(Grammar = MakeTryGrammar(Model, {})) || !Grammar->Generated()) {
    ++Figures.NotGenerated;
    return;
  }
  std::string Log;
  if (!Harness.Compile(Model.Code, Log)) {
    ++Figures.NotCompiled;
    const size_t Error = Log.find("Error:");
    const std::string First = Error == std::string::npos ? Log : Log.substr(Error);
    Figures.CompileFailures.push_back(Name + ": " + First.substr(0, First.find('\n')));
    return;
  }
  ++Figures.Grammars;
  for (const TSymbols& Input : MakeInputs(*Grammar, Inputs, Seed)) {
    TTryResult Result;
    if (!TryRunSymbols(*Grammar, Synthetic(Grammar->Tokens(), Input), {false, false}, Result)) continue;
    if (Result.Outcome == TTryOutcome::SyntaxError && ExpectedLists-- > 0) {
      CompareExpected(Name, *Grammar, Input, Result, Harness, Figures);
    }
    const TPascalRun Run = Predicted(Result);
    std::vector<int> Ordinals;
    for (int S : Input) Ordinals.push_back(Grammar->Tokens().Symbols()[static_cast<size_t>(S)].Ordinal);
    const TPascalRun Program = Harness.Run(Ordinals, Run.End == TPascalEnd::Timeout ? 150 : 5000);
    ++Figures.Runs;
    if (!Alike(Run, Program)) {
      Figures.Disagreements.push_back(Describe(Name, *Grammar, Input, Run, Program));
      continue;
    }
    ++Figures.Agreed;
    switch (Run.End) {
      case TPascalEnd::Accepted: ++Figures.Accepted; break;
      case TPascalEnd::Error: ++Figures.Errors; break;
      case TPascalEnd::Timeout: ++Figures.Loops; break;
      case TPascalEnd::Crash: ++Figures.Recursions; break;
    }
  }
}
