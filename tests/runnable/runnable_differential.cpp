// TRunnableDifferential: one grammar's runnable program against veldorc --try, as processes.
#include "tests/runnable/runnable_differential.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "analysis/example_sentences.h"
#include "analysis/grammar_model.h"
#include "analysis/try_file.h"
#include "analysis/try_run.h"
#include "tests/try/child_process.h"

namespace {

constexpr int LimitMs = 20000;

void WriteFile(const std::string& Path, const std::string& Text) {
  std::ofstream Out(Path, std::ios::binary);
  Out << Text;
}

std::string ReadText(const std::filesystem::path& Path) {
  std::ifstream In(Path, std::ios::binary);
  std::ostringstream Text;
  Text << In.rdbuf();
  return Text.str();
}

std::string LastLine(const std::string& Text) {
  std::string T = Text;
  while (!T.empty() && T.back() == '\n') T.pop_back();
  const size_t Start = T.rfind('\n');
  return Start == std::string::npos ? T : T.substr(Start + 1);
}

// Sample texts of each table symbol: its punctuation, its key word in the case written and
// in others, words, numbers and strings of its class, and some at the 255-character limit.
std::vector<std::vector<std::string>> Samples(const TTokenTable& Table) {
  std::vector<std::vector<std::string>> Out;
  for (const TGrammarSymbol& S : Table.Symbols()) {
    std::vector<std::string> Texts;
    if (S.IsPonctuation) {
      Texts.push_back(S.Text);
    } else {
      switch (S.Class) {
        case TTokenClass::Literal: {
          std::string Lower = S.Text;
          for (char& C : Lower) C = static_cast<char>(C >= 'A' && C <= 'Z' ? C - 'A' + 'a' : C);
          Texts = {S.Text, Lower};
          break;
        }
        case TTokenClass::Identifier:
          Texts = {"x", "abc_1", "Q9", std::string(255, 'i')};
          break;
        case TTokenClass::Number:
          Texts = {"1", "007", std::string(255, '4')};
          break;
        case TTokenClass::String:
          Texts = {"'s'", "'it''s'", "''", "'" + std::string(253, 's') + "'"};
          break;
      }
    }
    Out.push_back(std::move(Texts));
  }
  return Out;
}

// Pieces put into an input at a random place: bytes no symbol begins with (NUL, the old end
// of file mark, one past 127), comments that close late or never, a lone apostrophe or CR.
const std::string Oddities[] = {std::string(1, '\0'), "\x1a", "\xff", "(*)", "(**)", "{{}", "'",
                                "''", "\r", "\t\t", "(*\r\n*)", "{ never closed"};

// What goes between two symbols.
constexpr const char* Joiners[] = {" ", " ", " ", "\t", "  \t ", "\r\n", "\n", "\r",
                                   " {c} ", "(* c *)", "\r\n\t", "{\r\n}", ""};

class TInputMaker {
public:
  TInputMaker(const TTryGrammar& AGrammar, uint32_t Seed)
      : Grammar(AGrammar), Table(AGrammar.Tokens()), Texts(Samples(Table)), Random(Seed) {
    TTokenized T;
    for (const std::string& Sentence : ExampleSentences(Grammar, 16)) {
      Tokenize(Table, Sentence, T);
      std::vector<int> Symbols;
      for (const TInputSymbol& S : T.Symbols) Symbols.push_back(S.Symbol);
      Sentences.push_back(std::move(Symbols));
    }
    FindEndless();
  }

  // Count inputs, no two alike: those that make the parser loop or recurse for ever first.
  std::vector<std::string> Make(int Count) {
    std::set<std::string> Seen;
    std::vector<std::string> Out;
    for (size_t I = 0; I < Endless.size() && static_cast<int>(Out.size()) < Count / 4; ++I) {
      std::string Input = Text(Endless[I], 0);
      if (Seen.insert(Input).second) Out.push_back(std::move(Input));
    }
    for (int Tries = 0; static_cast<int>(Out.size()) < Count && Tries < Count * 8; ++Tries) {
      std::string Input = One(static_cast<int>(Out.size()));
      if (Seen.insert(Input).second) Out.push_back(std::move(Input));
    }
    return Out;
  }

private:
  // Each prefix of the first sentences followed by each symbol a test at its end did not
  // find, when the parser then loops or recurses without end.
  void FindEndless() {
    TTryResult R;
    for (size_t N = 0; N < Sentences.size() && N < 4; ++N) {
      const std::vector<int>& S = Sentences[N];
      for (size_t Length = 0; Length <= S.size(); ++Length) {
        std::vector<int> Prefix(S.begin(), S.begin() + static_cast<std::ptrdiff_t>(Length));
        if (!TryRunSymbols(Grammar, Synthetic(Prefix), {false, false}, R)) continue;
        for (int Next : R.Error.Expected) {
          std::vector<int> Longer = Prefix;
          Longer.push_back(Next);
          TTryResult L;
          if (TryRunSymbols(Grammar, Synthetic(Longer), {false, false}, L) &&
              (L.Outcome == TTryOutcome::EndlessLoop || L.Outcome == TTryOutcome::EndlessRecursion)) {
            Endless.push_back(std::move(Longer));
          }
        }
      }
    }
  }

  TTokenized Synthetic(const std::vector<int>& Symbols) const {
    TTokenized T;
    for (int Symbol : Symbols) {
      TInputSymbol S;
      S.Symbol = Symbol;
      T.Symbols.push_back(S);
    }
    return T;
  }

  int Below(int N) { return N <= 0 ? 0 : std::uniform_int_distribution<int>(0, N - 1)(Random); }

  std::vector<int> Symbols(int Index) {
    const int Kinds = static_cast<int>(Table.Symbols().size());
    if (Sentences.empty() || Kinds == 0 || Index % 9 == 8) {  // random symbols
      std::vector<int> Any;
      for (int I = Below(8); I >= 0 && Kinds > 0; --I) Any.push_back(Below(Kinds));
      return Any;
    }
    std::vector<int> S = Sentences[static_cast<size_t>(Index / 2) % Sentences.size()];
    if (Index < 2 * static_cast<int>(Sentences.size()) && Index % 2 == 0) return S;
    const int At = Below(static_cast<int>(S.size()) + 1);
    switch (Below(5)) {
      case 0:
        if (!S.empty()) S.erase(S.begin() + std::min<int>(At, static_cast<int>(S.size()) - 1));
        break;
      case 1:
        if (!S.empty()) S.insert(S.begin() + At, S[static_cast<size_t>(std::max(At - 1, 0))]);
        break;
      case 2:
        if (!S.empty() && Kinds > 0) S[static_cast<size_t>(std::min<int>(At, static_cast<int>(S.size()) - 1))] = Below(Kinds);
        break;
      case 3:
        S.resize(static_cast<size_t>(At));
        break;
      default:
        break;
    }
    return S;
  }

  std::string Text(const std::vector<int>& Symbols, int Index) {
    std::string Out;
    const int Style = Index % 7;
    if (Style == 5) Out.append(300, ' ');  // a long line
    for (size_t I = 0; I < Symbols.size(); ++I) {
      const std::vector<std::string>& Choices = Texts[static_cast<size_t>(Symbols[I])];
      if (I > 0) Out += Style == 0 ? " " : Joiners[Below(static_cast<int>(std::size(Joiners)))];
      Out += Choices[static_cast<size_t>(Below(static_cast<int>(Choices.size())))];
    }
    switch (Index % 11) {
      case 3: Out += " #"; break;                       // a character that starts no symbol
      case 5: Out += " { open"; break;                  // a comment not closed
      case 7: Out += "\r\n"; break;
      case 9: Out.insert(Out.size() / 2, std::string(256, 'w') + " "); break;  // past the limit
      case 10:
        Out.insert(static_cast<size_t>(Below(static_cast<int>(Out.size()) + 1)),
                   Oddities[static_cast<size_t>(Below(static_cast<int>(std::size(Oddities))))]);
        break;
      default: break;
    }
    return Out;
  }

  std::string One(int Index) { return Text(Symbols(Index), Index); }

  const TTryGrammar& Grammar;
  const TTokenTable& Table;
  std::vector<std::vector<std::string>> Texts;
  std::vector<std::vector<int>> Sentences;
  std::vector<std::vector<int>> Endless;  // inputs on which the parser would never end
  std::mt19937 Random;
};

struct TSide {
  std::string Out;
  std::string LastErr;
  int Status;
};

TSide SideOf(const TChildRun& R) {
  return {R.Out, LastLine(R.Err), R.Exited ? R.Status : (R.TimedOut ? -2 : -1)};
}

std::string Show(const std::string& Text) {
  std::string Out;
  for (char C : Text.substr(0, 400)) {
    if (C == '\n') Out += "\\n";
    else if (C == '\r') Out += "\\r";
    else if (C == '\t') Out += "\\t";
    else Out.push_back(C);
  }
  return Out;
}

}  // namespace

TRunnableDifferential::TRunnableDifferential(const std::string& Dir, std::string AVeldorc)
    : Veldorc(std::move(AVeldorc)) {
  std::string Pattern = Dir + "/veldor-runnable.XXXXXX";
  if (mkdtemp(Pattern.data()) != nullptr) Work = Pattern;
}

TRunnableDifferential::~TRunnableDifferential() {
  std::error_code Ignored;
  if (!Work.empty()) std::filesystem::remove_all(Work, Ignored);
}

void TRunnableDifferential::Compare(const std::string& Name, const std::string& Text, int Inputs,
                                    uint32_t Seed, TRunnableFigures& F, const std::string& TryFile,
                                    bool Checked) {
  const std::string Dir = Work + "/" + Name;
  std::filesystem::create_directories(Dir);
  const std::string Grammar = Dir + "/" + Name + ".GRM";
  WriteFile(Grammar, Text);
  if (!TryFile.empty()) WriteFile(Dir + "/" + Name + ".TRY", TryFile);
  if (Checked && RunChild({Veldorc, "--check", Grammar}, Dir, LimitMs).Status != 0) {
    ++F.Unchecked;
    return;
  }
  const TChildRun Made = RunChild({Veldorc, "--runnable", Grammar}, Dir, LimitMs);
  const TChildRun Fpc = RunChild({"fpc", "-Mtp", "-vwn", Name + ".PAS"}, Dir, 60000);
  if (Made.Status != 0 || Fpc.Status != 0) {
    ++F.NotCompiled;
    F.Problems.push_back(Name + ": " + Made.Err + LastLine(Fpc.Out));
    return;
  }
  if (Fpc.Out.find("Warning:") != std::string::npos) {
    ++F.Warned;
    F.Problems.push_back(Name + ": " + Fpc.Out);
  }
  ++F.Grammars;
  TGrammarModel Model;
  if (!BuildModel(Grammar, Text, 0, false, Model)) return;
  const std::unique_ptr<TTryGrammar> Try = MakeTryGrammar(Model, ParseTryFile(TryFile).Classes);
  if (!Try) return;
  const std::string Program = Dir + "/" + Name;
  int Index = 0;
  for (const std::string& Input : TInputMaker(*Try, Seed).Make(Inputs)) {
    const std::string InputName = "in" + std::to_string(Index++) + ".txt";
    WriteFile(Dir + "/" + InputName, Input);
    ++F.Inputs;
    const TSide Tree = SideOf(RunChild({Veldorc, "--try", InputName, Grammar}, Dir, LimitMs));
    const TSide Tokens =
        SideOf(RunChild({Veldorc, "--try", InputName, "--tokens", Grammar}, Dir, LimitMs));
    const bool Suffix = Tokens.Out.size() >= Tree.Out.size() &&
                        Tokens.Out.compare(Tokens.Out.size() - Tree.Out.size(), Tree.Out.size(), Tree.Out) == 0;
    const std::string SymbolsOnly = Tokens.Out.substr(0, Suffix ? Tokens.Out.size() - Tree.Out.size() : 0);
    struct TExpected {
      std::vector<std::string> Options;
      std::string Out;
    };
    const TExpected Expected[] = {{{}, ""},
                                  {{"-t"}, Tree.Out},
                                  {{"-s"}, SymbolsOnly},
                                  {{"-s", "-t"}, Tokens.Out}};
    for (const TExpected& E : Expected) {
      std::vector<std::string> Argv{Program};
      Argv.insert(Argv.end(), E.Options.begin(), E.Options.end());
      Argv.push_back(InputName);
      const TSide Got = SideOf(RunChild(Argv, Dir, LimitMs));
      ++F.Runs;
      std::string Options;
      for (const std::string& O : E.Options) Options += " " + O;
      if (Got.Out == E.Out && Got.LastErr == Tree.LastErr && Got.Status == Tree.Status &&
          Suffix && Tokens.Status == Tree.Status) {
        ++F.Agreed;
        (Tree.Status == 0 ? F.Accepted : F.Rejected) += 1;
        if (Tree.LastErr.find("without reading a symbol") != std::string::npos) ++F.Loops;
        if (Tree.LastErr.find("before a symbol is read") != std::string::npos) ++F.Recursions;
        continue;
      }
      F.Disagreements.push_back(Name + " input \"" + Show(Input) + "\" with" + Options + ": veldorc " +
                                std::to_string(Tree.Status) + " [" + Tree.LastErr + "] out \"" +
                                Show(E.Out) + "\"; program " + std::to_string(Got.Status) + " [" +
                                Got.LastErr + "] out \"" + Show(Got.Out) + "\"");
    }
  }
}

void CompareDirectory(TRunnableDifferential& Differential, const std::string& Dir, int Inputs,
                      uint32_t& Seed, TRunnableFigures& Figures, bool Checked) {
  for (const auto& Entry : std::filesystem::directory_iterator(Dir)) {
    if (Entry.path().extension() != ".GRM") continue;
    std::filesystem::path Try = Entry.path();
    Try.replace_extension(".TRY");
    Differential.Compare(Entry.path().stem().string(), ReadText(Entry.path()), Inputs, Seed++,
                         Figures, std::filesystem::exists(Try) ? ReadText(Try) : "", Checked);
  }
}

std::string FiguresText(const TRunnableFigures& F) {
  return "grammars " + std::to_string(F.Grammars) + " (passed over by --check " +
         std::to_string(F.Unchecked) + ", not compiled " + std::to_string(F.NotCompiled) +
         ", compiled with a warning " + std::to_string(F.Warned) + "), inputs " +
         std::to_string(F.Inputs) + ", runs " + std::to_string(F.Runs) + ", agreed " +
         std::to_string(F.Agreed) + " (accepted " + std::to_string(F.Accepted) + ", rejected " +
         std::to_string(F.Rejected) + "; endless loops " + std::to_string(F.Loops) +
         ", endless recursions " + std::to_string(F.Recursions) + "), disagreed " + std::to_string(F.Disagreements.size());
}
