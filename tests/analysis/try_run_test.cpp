// The try run takes the generated parser's decisions: a table of grammars and inputs with
// the outcome, the LisSymbole calls made and the message; and the tree and trace of a run.
#include "analysis/try_run.h"

#include <gtest/gtest.h>

namespace {

struct TRunCase {
  const char* Grammar;                 // rules, CR LF added per line
  const char* Input;
  const char* Outcome;                 // "accepted 4", "error 2 at 1:6: MESSAGE", ...
};

std::string Lines(const char* Text) {
  std::string Out;
  for (const char* C = Text; *C != '\0'; ++C) {
    if (*C == '\n') Out.push_back('\r');
    Out.push_back(*C);
  }
  return Out;
}

const char* OutcomeName(TTryOutcome Outcome) {
  switch (Outcome) {
    case TTryOutcome::Accepted: return "accepted";
    case TTryOutcome::SyntaxError: return "error";
    case TTryOutcome::LexicalError: return "lexical";
    case TTryOutcome::EndlessLoop: return "loop";
    case TTryOutcome::EndlessRecursion: return "recursion";
    case TTryOutcome::GrammarError: return "grammar";
    case TTryOutcome::TooDeep: return "deep";
  }
  return "?";
}

std::string Summary(const TTryResult& R) {
  std::string Text = std::string(OutcomeName(R.Outcome)) + " " + std::to_string(R.Reads);
  if (R.Outcome == TTryOutcome::Accepted) return Text;
  return Text + " at " + std::to_string(R.Error.Where.Line) + ":" +
         std::to_string(R.Error.Where.Col) + ": " + R.Error.Message;
}

struct TPrepared {
  TGrammarModel Model;
  std::unique_ptr<TTryGrammar> Grammar;
};

std::unique_ptr<TPrepared> Prepare(const char* Text) {
  auto P = std::make_unique<TPrepared>();
  EXPECT_TRUE(BuildModel("T.GRM", Lines(Text), 0, false, P->Model));
  P->Grammar = MakeTryGrammar(P->Model, {});
  EXPECT_NE(P->Grammar, nullptr);
  return P;
}

constexpr const char* Exemple = "';' = PointVirgule .\nphrase = 'LIRE' nom ';' .\nnom = 'A' | 'B' .\n";
constexpr const char* Choices =
    "';' = PointVirgule .\ns = 'A' t | 'B' .\n"
    "t = [ 'C' | 'D' ] { 'E' | u } [ 'F' ] { ';' 'G' } .\nu = 'H' | 'I' | 'J' .\n";

TEST(TryRun, TakesTheGeneratedParsersDecisions) {
  const TRunCase Cases[] = {
      // each terminal read, and the first LisSymbole of the main block
      {Exemple, "LIRE A ;", "accepted 4"},
      // the nested tests: the first that fails reports, with its own text
      {Exemple, "LIRE ;", "error 2 at 1:6: found \";\", expected \"A\" or \"B\" (A ou B attendu)"},
      {Exemple, "", "error 1 at 1:1: found end of input, expected \"LIRE\" (LIRE attendu)"},
      {Exemple, "LIRE B", "error 3 at 1:7: found end of input, expected \";\" (; attendu)"},
      // the end of the input lies right after its last symbol, not after lines or comments
      {Exemple, "LIRE B\r\n  {c}\r\n", "error 3 at 1:7: found end of input, expected \";\" (; attendu)"},
      // after the first rule's body the input must end
      {Exemple, "LIRE A ; ;", "error 4 at 1:10: found \";\", expected end of input (end of input expected)"},
      // loop sets that share their last members: each loop's own members still expected
      {"s = { a } { b } { c } E .\na = X | 'P' | 'Q' .\nb = Y | 'P' | 'Q' .\nc = Z | V | 'P' | 'Q' .\n", "",
       "error 1 at 1:1: found end of input, expected \"X\", \"P\", \"Q\", \"Y\", \"Z\", \"V\" or \"E\" (E attendu)"},
      // a lexical error stops the run where LisSymbole reaches it, not before
      {Exemple, "LIRE # A", "lexical 2 at 1:6: \"#\" starts no symbol"},
      {Exemple, "LIRE ; #", "error 2 at 1:6: found \";\", expected \"A\" or \"B\" (A ou B attendu)"},
      // an option's first test has no error branch; the symbols it would have taken count
      {"s = [ 'A' 'B' ] 'C' .\n", "C", "accepted 2"},
      {"s = [ 'A' 'B' ] 'C' .\n", "A C", "error 2 at 1:3: found \"C\", expected \"B\" (B attendu)"},
      {"s = [ 'A' 'B' ] 'C' .\n", "B", "error 1 at 1:1: found \"B\", expected \"A\" or \"C\" (C attendu)"},
      // an option whose first element is a call calls it untested
      {"s = [ t ] 'C' .\nt = 'A' .\n", "C", "error 1 at 1:1: found \"C\", expected \"A\" (A attendu)"},
      // if/else on the leading terminal of each first alternative, through rules and groups
      {"s = t | 'B' .\nt = 'A' | 'C' .\n", "C", "error 1 at 1:1: found \"C\", expected \"A\" or \"B\" (A ou B attendu)"},
      {"s = [ 'A' ] 'B' | 'C' .\n", "B", "error 1 at 1:1: found \"B\", expected \"A\" or \"C\" (A ou C attendu)"},
      {"s = [ 'A' ] 'B' | 'C' .\n", "A B", "accepted 3"},
      // a repetition's body does not test its first element; the rest is tested
      {"s = { 'A' 'B' } .\n", "A B A B", "accepted 5"},
      {"s = { 'A' 'B' } .\n", "A A", "error 2 at 1:3: found \"A\", expected \"B\" (B attendu)"},
      // the while set stops at a name met before: 'B' is not in it
      {"s = { 'A' | 'A' 'X' | 'B' } 'C' .\n", "B C", "error 1 at 1:1: found \"B\", expected \"A\" or \"C\" (C attendu)"},
      {"s = { 'A' | 'A' 'X' | 'B' } 'C' .\n", "A A C", "accepted 4"},
      // the set holds the rule's terminals, the if/else inside tests H alone: I loops
      {Choices, "A I", "loop 2 at 1:3: found \"I\": the repetition at grammar 3:19 goes round without reading a symbol (the generated parser loops forever)"},
      {Choices, "A E H ; G", "accepted 6"},
      // a case's else Writeln is a rule body's alone; an option's case just passes
      {"s = 'A' | 'B' | 'C' .\nu = 'D' .\n", "D", "error 1 at 1:1: found \"D\", expected \"A\", \"B\" or \"C\" (A ou B ou C attendu)"},
      {"s = [ 'A' 'X' | 'B' | 'C' ] 'D' .\n", "X", "error 1 at 1:1: found \"X\", expected \"A\", \"B\", \"C\" or \"D\" (D attendu)"},
      // two labels alike: the first is taken
      {"s = 'A' 'B' | 'A' 'C' | 'D' .\n", "A C", "error 2 at 1:3: found \"C\", expected \"B\" (B attendu)"},
      // a call that comes back to its rule before a symbol is read recurses for ever
      {"s = t .\nt = [ 'A' ] t .\n", "A A", "recursion 3 at 1:4: found end of input: rule t is called again before a symbol is read (the generated parser recurses until its stack overflows)"},
      // a quoted blank ends a rule body's sequence: what follows is not written
      {"s = 'A' ' ' 'B' .\n", "A", "accepted 2"},
      // expected are the symbols with which the code reads on from the last read: after A
      // the loop (entered on t's lead A) wants B, yet X and B there fail at the first test
      {"s = { t | 'X' } 'B' | 'C' .\nt = { 'A' } .\n", "A", "error 1 at 1:1: found \"A\", expected \"C\" (B attendu)"},
      // T leads the loop's alternative but not its while set: on T the loop is left and
      // the main block ends on a symbol, so T is no more expected than the end is
      {"s = { [ 'T' 'T' 'T' ] [ 'Z' ] } | 'A' .\nu = 'B' .\n", "B", "error 1 at 1:1: found \"B\", expected \"A\" (T ou A attendu)"},
      // a symbol whose way loops for ever without reading is not expected
      {Choices, "A H ; F", "error 4 at 1:7: found \"F\", expected \"G\" (G attendu)"},
      {Choices, "A D A", "error 3 at 1:5: found \"A\", expected \"E\", \"H\", \"F\", \";\" or end of input (end of input expected)"},
      // a grammar that does not generate runs into its own error
      {"s = t .\n", "A", "grammar 0 at 0:0: SubRule t not found"},
  };
  for (const TRunCase& Case : Cases) {
    auto P = Prepare(Case.Grammar);
    TTryResult Result;
    ASSERT_TRUE(TryRun(*P->Grammar, Case.Input, {}, Result));
    EXPECT_EQ(Summary(Result), Case.Outcome) << Case.Grammar << "input: " << Case.Input;
  }
}

TEST(TryRun, BuildsTheTreeAndTheTraceInTheCodesOrder) {
  auto P = Prepare(Exemple);
  TTryResult R;
  ASSERT_TRUE(TryRun(*P->Grammar, "LIRE\r\n  B ;", {true, true}, R));
  ASSERT_EQ(R.Outcome, TTryOutcome::Accepted);
  std::string Tree;
  for (const TParseNode& N : R.Tree) {
    Tree += std::string(static_cast<size_t>(N.Depth), '.') + std::string(N.Grammar->Name);
    if (N.Symbol >= 0) Tree += "@" + std::to_string(R.Input.Symbols[static_cast<size_t>(N.Symbol)].Where.Line);
    if (N.Symbol < 0) Tree += "#" + std::to_string(N.Alternative);
    Tree += N.Parent >= 0 ? "<" + std::string(R.Tree[static_cast<size_t>(N.Parent)].Grammar->Name) + " " : " ";
  }
  EXPECT_EQ(Tree, "phrase#1 .LIRE@1<phrase .nom#2<phrase ..B@2<nom .;@2<phrase ");
  std::string Trace;
  for (const TTraceStep& S : R.Trace) {
    Trace += std::to_string(S.Depth);
    switch (S.Kind) {
      case TTraceKind::Enter: Trace += "+" + std::string(S.Node->Name); break;
      case TTraceKind::Leave: Trace += "-" + std::string(S.Node->Name); break;
      case TTraceKind::Read:
        Trace += "r" + (S.Node ? std::string(S.Node->Name) : std::string()) + ">" + std::to_string(S.Symbol);
        break;
    }
    Trace += " ";
  }
  EXPECT_EQ(Trace, "0+phrase 1r>0 1rLIRE>1 1+nom 2rB>2 1-nom 1r;>3 0-phrase ");
}

TEST(TryRun, AnErrorNamesItsDecisionAndItsPlace) {
  auto P = Prepare(Exemple);
  TTryResult R;
  ASSERT_TRUE(TryRun(*P->Grammar, "LIRE\r\nC", {}, R));
  EXPECT_EQ(R.Outcome, TTryOutcome::LexicalError);  // C is no key word, and no class
  ASSERT_TRUE(TryRun(*P->Grammar, "LIRE\r\n;", {}, R));
  ASSERT_EQ(R.Outcome, TTryOutcome::SyntaxError);
  ASSERT_NE(R.Error.Decision, nullptr);
  EXPECT_EQ(R.Error.Decision->Name, "A");  // nom's if/else, at its first alternative
  EXPECT_EQ(R.Error.Decision->Where, (TSourcePos{3, 7}));
  EXPECT_EQ(R.Error.Where, (TInputPos{2, 1}));
  EXPECT_EQ(R.Error.Found, 1);
  EXPECT_EQ(R.Error.ParserText, "A ou B attendu");
}

TEST(TryRun, ADeepInputNeedsNoDeepStack) {
  auto P = Prepare("'(' = ParG .\n')' = ParD .\ns = '(' { s } ')' .\n");
  std::string Input(50000, '(');
  Input.append(50000, ')');
  TTryResult R;
  ASSERT_TRUE(TryRun(*P->Grammar, Input, {}, R));
  EXPECT_EQ(R.Outcome, TTryOutcome::Accepted);
  EXPECT_EQ(R.Tree.size(), 150000u);
  Input = std::string(MaxTryCalls + 1, '(') + std::string(MaxTryCalls + 1, ')');
  ASSERT_TRUE(TryRun(*P->Grammar, Input, {false, false}, R));
  EXPECT_EQ(R.Outcome, TTryOutcome::TooDeep);
}

// Runs that keep a memo of the calls that come back without reading end as runs without
// it, one after another on one grammar (each learning from those before), and pass such
// calls over: fewer steps. Among them recursion, loops for ever, a call at the depth
// where the run stops, and the first rule's body.
TEST(TryRun, CallsThatComeBackWithoutReadingArePassedOverAlike) {
  struct TMemoCase {
    const char* Grammar;
    std::vector<std::string> Inputs;
    bool Fewer;                        // the last input takes fewer steps with the memo
  };
  // N times A: at MaxTryCalls - 2, u's call of v comes at the depth where the run stops.
  auto As = [](size_t N) {
    std::string Text;
    for (size_t I = 0; I < N; ++I) Text += "A ";
    return Text;
  };
  const TMemoCase Cases[] = {
      {"s = 'D' w 'A' 'B' | 'E' w 'A' 'C' .\nw = t 'M' t .\nt = { 'K' } [ 'L' ] .\n",
       {"D M A B", "E M A C", "E M A B", "D M K A B", "E A C"}, true},
      {Choices, {"A I", "A E H ; G", "A H ; F", "A D A", "B", "A C E E ; G"}, false},
      {"s = t .\nt = [ 'A' ] t .\n", {"A A", "", "A"}, false},
      {"s = u t 'X' .\nt = u [ 'A' ] .\nu = [ 'B' ] .\n", {"X", "B A X", "B B", "A X"}, true},
      {"s = t 'E' .\nt = 'A' u t | 'B' .\nu = v .\nv = [ 'C' ] .\n",
       {"A A B E", As(MaxTryCalls - 1) + "B E", As(MaxTryCalls - 2) + "B E", As(MaxTryCalls - 3) + "B E"},
       false},
  };
  for (const TMemoCase& Case : Cases) {
    auto P = Prepare(Case.Grammar);
    TTryCallMemo Calls;
    size_t With = 0, Without = 0;
    for (const std::string& Input : Case.Inputs) {
      TTokenized Symbols;
      Tokenize(P->Grammar->Tokens(), Input, Symbols);
      TTryResult Plain, Memo;
      const TTryOptions Quiet{false, false, false};
      ASSERT_TRUE(TryRunSymbols(*P->Grammar, Symbols, Quiet, Plain));
      ASSERT_TRUE(TryRunSymbols(*P->Grammar, Symbols, Quiet, Memo, &Calls));
      EXPECT_EQ(Summary(Memo), Summary(Plain)) << Case.Grammar << "input: " << Input.substr(0, 40);
      EXPECT_LE(Memo.Steps, Plain.Steps) << Case.Grammar << "input: " << Input.substr(0, 40);
      With = Memo.Steps;
      Without = Plain.Steps;
    }
    if (Case.Fewer) {
      EXPECT_LT(With, Without) << Case.Grammar;
    }
  }
}

}  // namespace
