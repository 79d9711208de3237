// The checks at the edges that typical grammars never reach: a terminal set past its
// first word, a chain longer than a message lists, shapes that must stay silent and rarer
// ones that must be caught, the generation error's reach, names in the file's heading.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "analysis/finding_kinds.h"
#include "analysis/first_follow.h"
#include "analysis/grammar_checks.h"

namespace {

using namespace std::string_literals;

std::vector<TDiagnostic> Check(const std::string& Text, const std::string& Title = "T.GRM",
                               uint8_t Style = 0) {
  TGrammarModel Model;
  std::vector<TDiagnostic> Findings;
  EXPECT_TRUE(BuildModel(Title, Text, Style, false, Model));
  EXPECT_TRUE(CheckGrammar(Model, Findings));
  return Findings;
}

std::string Lines(std::initializer_list<std::string> Rules) {
  std::string Text;
  for (const std::string& R : Rules) Text += R + "\r\n";
  return Text;
}

std::string Printed(const std::vector<TDiagnostic>& Findings) {
  std::string Text;
  for (const TDiagnostic& D : Findings) Text += FormatDiagnostic("T.GRM", D);
  return Text;
}

const TDiagnostic* Find(const std::vector<TDiagnostic>& Findings, TFindingKind Kind) {
  auto It = std::find_if(Findings.begin(), Findings.end(), [&](const TDiagnostic& D) {
    return D.HelpContext == HelpContextOf(Kind);
  });
  return It == Findings.end() ? nullptr : &*It;
}

// Terminals T0 .. T(N-1) in one rule, so that the terminals after them number past N.
std::string Filler(int N) {
  std::string Rule = "g =";
  for (int I = 0; I < N; ++I) {
    Rule += " T";
    for (char D : std::to_string(I)) Rule += static_cast<char>('A' + (D - '0'));
  }
  return Rule + " .";
}

// KB, a terminal of the first word, reaches FIRST(a) through a chain of rules when Q, a
// terminal of the second word, is already there: that growth of the first word must count
// as growth, so that FIRST(s) gets KB too, or the conflict of top's alternatives on KB
// goes unseen.
TEST(CheckEdges, AConflictInTheFirstWordOfASetOfMoreThan64Terminals) {
  // The sets are worked out from the last rule up: a has Q before the chain brings KB.
  const std::string Text = Lines({"top = s | KB 'Y' .", "s = a | g .", Filler(66), "f = KB .",
                                  "e = f .", "d = e .", "a = d | Q ."});
  const std::vector<TDiagnostic> Findings = Check(Text);
  EXPECT_NE(Printed(Findings).find("alternatives 1 and 2 of rule `top` can both begin with KB"),
            std::string::npos)
      << Printed(Findings);
}

// Fourteen rules, each needing the next and the last the first: twelve steps listed, the
// rest said.
TEST(CheckEdges, AnUnproductiveChainPastTwelveStepsIsCounted) {
  std::vector<std::string> Rules{"s = ra | 'X' ."};
  const int Count = 14;
  for (int I = 0; I < Count; ++I) {
    const std::string Name = "r" + std::string(1, static_cast<char>('a' + I));
    const std::string Next = "r" + std::string(1, static_cast<char>('a' + (I + 1) % Count));
    Rules.push_back(Name + " = " + Next + " 'A' .");
  }
  std::string Text;
  for (const std::string& R : Rules) Text += R + "\r\n";
  const std::vector<TDiagnostic> Findings = Check(Text);
  const TDiagnostic* D = Find(Findings, TFindingKind::UnproductiveRule);
  ASSERT_NE(D, nullptr) << Printed(Findings);
  const size_t Steps = static_cast<size_t>(
      std::count_if(D->Details.begin(), D->Details.end(),
                    [](const std::string& L) { return L.find(" needs ") != std::string::npos; }));
  EXPECT_EQ(Steps, 12u) << Printed(Findings);
  EXPECT_NE(std::find(D->Details.begin(), D->Details.end(), "... and so on"), D->Details.end())
      << Printed(Findings);
  // The left recursion of the same chain counts the steps it leaves out.
  const TDiagnostic* L = Find(Findings, TFindingKind::LeftRecursion);
  ASSERT_NE(L, nullptr) << Printed(Findings);
  EXPECT_NE(std::find(L->Details.begin(), L->Details.end(), "... and 2 more steps"),
            L->Details.end())
      << Printed(Findings);
}

struct TShapeCase {
  const char* Name;
  std::string Text;
  TFindingKind Kind;
  bool Found;  // whether a finding of Kind is expected
};

TEST(CheckEdges, ShapesThatMustBeCaughtAndShapesThatMustStaySilent) {
  const TShapeCase Cases[] = {
      // A deletable rule beside a terminal: s derives d s B, never s alone.
      {"deletable beside a terminal", Lines({"s = d s 'B' | 'X' .", "d = [ 'Y' ] ."}),
       TFindingKind::CircularRule, false},
      {"deletable alone", Lines({"s = d s | 'X' .", "d = [ 'Y' ] ."}), TFindingKind::CircularRule,
       true},
      // The generator enters the loop without reading and never sees the recursion.
      {"left recursion through a repetition", Lines({"s = { s 'A' } 'B' ."}),
       TFindingKind::LeftRecursion, true},
      {"recursion after a terminal", Lines({"s = { 'A' s } 'B' ."}), TFindingKind::LeftRecursion,
       false},
      // The option's first alternative matches nothing: the option can match nothing too.
      {"option whose first alternative is deletable",
       Lines({"s = [ d | 'A' ] 'B' .", "d = [ 'C' ] ."}), TFindingKind::DeletableRule, true},
  };
  for (const TShapeCase& C : Cases) {
    const std::vector<TDiagnostic> Findings = Check(C.Text);
    EXPECT_EQ(Find(Findings, C.Kind) != nullptr, C.Found) << C.Name << "\n" << Printed(Findings);
  }
}

TEST(CheckEdges, ANameThreeEditsFromARuleGetsItsGuessAndFourNone) {
  const struct {
    const char* Used;
    const char* Guess;  // "" for none
  } Cases[] = {
      {"statemxyz", "statement"}, {"stxtemxyz", ""},
      {"statemenx", "statement"},  // one edit from statement, three from statexxxx
      {"statemxyzq", ""},          // four edits, though three without its last letter
      {"statexxxy", "statexxxx"},  // four edits from statement: only statexxxx is near
  };
  for (const auto& C : Cases) {
    const std::vector<TDiagnostic> Findings =
        Check(Lines({std::string("s = statement statexxxx ") + C.Used + " .", "statement = 'A' .",
                     "statexxxx = 'B' ."}));
    const TDiagnostic* D = Find(Findings, TFindingKind::UndefinedRule);
    ASSERT_NE(D, nullptr) << C.Used;
    std::string Guess;
    for (const std::string& L : D->Details) {
      if (L.starts_with("did you mean `")) Guess = L.substr(14, L.size() - 16);
    }
    EXPECT_EQ(Guess, C.Guess) << C.Used << "\n" << Printed(Findings);
  }
}

// The code tests TA for alternative 1, led by the first alternative of c: the eight other
// terminals are missed, six named and the rest counted.
TEST(CheckEdges, AMismatchNamesSixTerminalsAndCountsTheRest) {
  const std::string Out = Printed(
      Check(Lines({"s = c 'Q' | 'Z' .", "c = TA | TB | TC | TD | TE | TF | TG | TH | TI ."})));
  EXPECT_NE(Out.find("the grammar takes alternative 1 of rule `s` on TB, TC, TD, TE, TF, TG and 2 "
                     "more, but the generated code tests only TA to choose it"),
            std::string::npos)
      << Out;
}

// An option that begins with a call is entered untested: on what follows it too.
TEST(CheckEdges, AnOptionBegunByACallIsEnteredUntested) {
  const std::string Out = Printed(Check(Lines({"s = [ t ] 'A' .", "t = 'A' | 'B' ."})));
  EXPECT_NE(Out.find("on A the generated parser enters the option untested, so it never skips the "
                     "option when A follows"),
            std::string::npos)
      << Out;
}

// A comment closed at once (@@) is a comment: the quote after it is still found unclosed.
TEST(CheckEdges, AnEmptyCommentBeforeAnUnclosedQuote) {
  const std::string Out = Printed(Check(Lines({"@@ s = 'A B .", "t = C ."})));
  EXPECT_NE(Out.find("note: this quote is most likely never closed"), std::string::npos) << Out;
}

// X begins alternative 1 of a and follows a: a rule's alternatives do not meet what follows.
TEST(CheckEdges, ARuleWhoseAlternativeMeetsItsFollowHasNoConflict) {
  TGrammarModel Model;
  ASSERT_TRUE(BuildModel("T.GRM", Lines({"s = a 'X' .", "a = 'X' | 'Y' ."}), 0, false, Model));
  TFirstFollow Sets;
  ASSERT_TRUE(ComputeFirstFollow(Model, Sets));
  for (const TDecision& D : Sets.Decisions) EXPECT_FALSE(D.Conflict) << D.At->Name;
  EXPECT_EQ(Find(Check(Lines({"s = a 'X' .", "a = 'X' | 'Y' ."})), TFindingKind::FollowConflict),
            nullptr);
}

// Generation stops at the left recursion of x; the case statement of term is still judged,
// the conflict of x says why no code is written for it, and what is not checked is said.
TEST(CheckEdges, ALeftRecursionLeavesTheOtherRulesChecked) {
  const std::string Text = Lines(
      {"calc = term | x .", "term = NUMBER | IDENT | IDENT ParG NUMBER ParD .", "x = x A | B ."});
  const std::string Out = Printed(Check(Text));
  EXPECT_NE(Out.find("error: alternatives 2 and 3 are both chosen by SymbIDENT"), std::string::npos)
      << Out;
  EXPECT_NE(
      Out.find("no code is written for it, as the generator stops at 3:5 (Left recursion in x)"),
      std::string::npos)
      << Out;
  EXPECT_EQ(Out.find("the first rule never reaches it"), std::string::npos) << Out;
  EXPECT_NE(
      Out.find(
          "T.GRM:3:1: note: what would stop Free Pascal in the code of rule `x` is not checked"),
      std::string::npos)
      << Out;
}

TEST(CheckEdges, AKeyWordOfASecondDefinitionIsPlacedWhereItStands) {
  const std::string Out = Printed(Check(Lines({"'+' = B .", "s = x .", "s = B .", "x = '+' ."})));
  EXPECT_NE(Out.find("T.GRM:3:5: error: the generated name SymbB (the key word B at 3:5)"),
            std::string::npos)
      << Out;
  EXPECT_EQ(Out.find("0:0"), std::string::npos) << Out;
  // The first use in the text: line 3, though line 4 uses it further left.
  const std::string Later =
      Printed(Check(Lines({"'+' = B .", "s = x .", "s = x x x B .", "t = B .", "x = '+' ."})));
  EXPECT_NE(Later.find("(the key word B at 3:11)"), std::string::npos) << Later;
  // The second alternative of a group is met after what follows the group, yet comes first.
  const std::string Inner = Printed(Check(Lines({"'+' = B .", "s = [ x | B ] B .", "x = '+' ."})));
  EXPECT_NE(Inner.find("(the key word B at 2:11)"), std::string::npos) << Inner;
}

// Names of the file as Free Pascal reads the heading: what it refuses and what it takes.
TEST(CheckEdges, TheFileNameAsPascalReadsTheHeading) {
  const std::string Three = Lines({"s = A | B | C ."}), One = Lines({"s = A ."});
  const struct {
    const char* Title;
    const std::string& Text;
    uint8_t Style;
    bool Error;
  } Cases[] = {
      {"Writeln.GRM", Three, 0, true},  {"WRITELN.X.GRM", Three, 1, true},
      {"Writeln.GRM", One, 0, false},   {"X.Writeln.GRM", Three, 0, false},
      {"SI_PRC.GRM", One, 0, true},     {"fpintres.GRM", One, 0, true},
      {"SI_PRC.GRM", One, 1, false},    {"Unix.GRM", One, 1, true},
      {"Syscall.GRM", One, 1, true},    {"Unix.GRM", One, 0, false},
      {"A .GRM", One, 0, false},        {"A .GRM", One, 1, true},
      {"A{v2} . B.GRM", One, 0, false}, {"A B.GRM", One, 0, true},
      {"A{~}.GRM", One, 0, false},      {"A\t.GRM", One, 0, true},
      {"A{$I x}.GRM", One, 0, true},
  };
  for (const auto& C : Cases) {
    const std::vector<TDiagnostic> Findings = Check(C.Text, C.Title, C.Style);
    EXPECT_EQ(HasError(Findings), C.Error) << C.Title << " style " << int(C.Style) << "\n"
                                           << Printed(Findings);
  }
}

// Long file names against fpc 3.2's labels, each case measured there: labels are cut at
// 255 characters, so four nested rules meet at a name of 234 characters and not at 233;
// a name of 249 fails in a program whatever the grammar, in a unit with case statements (the
// check refuses it in every unit); a rule name of 20 letters stays apart; labels are in
// capitals, so two names that differ only in case within the cut meet there too.
TEST(CheckEdges, LongFileNamesAsFreePascalsLabelsTakeThem) {
  const std::string Nested = Lines({"s = a | B | C .", "a = b | B | C .", "b = c | B | C .",
                                    "c = d | B | C .", "d = E | F | G ."});
  const std::string Twenty = Lines({"s = bbbbbbbbbbbbbbbbbbbb .", "bbbbbbbbbbbbbbbbbbbb = B ."});
  const std::string Cases3 = Lines({"s = a | B | C .", "a = E | F | G ."});
  const std::string InCase = Lines({"s = axxxxxxxxxxxxp | aXxxxxxxxxxxxq .", "axxxxxxxxxxxxp = B .",
                                    "aXxxxxxxxxxxxq = C ."});
  const std::string InLetter = Lines({"s = axxxxxxxxxxxxp | ayxxxxxxxxxxxq .", "axxxxxxxxxxxxp = B .",
                                      "ayxxxxxxxxxxxq = C ."});
  const struct {
    size_t Length;
    const std::string& Text;
    uint8_t Style;
    bool Error;
  } Cases[] = {
      {233, Nested, 0, false}, {234, Nested, 0, true},  {248, Twenty, 0, false},
      {249, Twenty, 0, true},  {222, Twenty, 0, false}, {230, Twenty, 0, false},
      {248, Cases3, 1, false}, {249, Cases3, 1, true},  {230, InCase, 0, true},
      {230, InLetter, 0, false},
  };
  for (const auto& C : Cases) {
    const std::vector<TDiagnostic> Findings =
        Check(C.Text, std::string(C.Length, 'A') + ".GRM", C.Style);
    EXPECT_EQ(HasError(Findings), C.Error) << C.Length << " style " << int(C.Style) << "\n"
                                           << Printed(Findings);
  }
}

TEST(CheckEdges, BlanksAndCommentsInAKeyWordAreNoError) {
  const struct {
    std::string Text;
    bool Error;
  } Cases[] = {
      {Lines({"s = 'A ' ."}), false},         {Lines({"s = 'A{x}' | C | D ."}), false},
      {Lines({"s = 'A(*x*)' | B ."}), false}, {Lines({"s = 'A B' | C ."}), true},
      {Lines({"s = 'A{x}B' | C ."}), true},   {Lines({"s = 'A{$R+}' | C ."}), true},
      {Lines({"s = 'A ' | A ."}), true},  // one enumerator to Pascal: a case label twice
      // fpc drops a NUL with the character after it, as measured.
      {Lines({"s = 'A\0B' | C ."s}), false},
      {Lines({"s = 'A\0BC' | D ."s}), true},
      {Lines({"s = 'A\0' | C ."s}), true},
      {Lines({"s = 'A\0B' | A | C ."s}), true},  // SymbA twice
  };
  for (const auto& C : Cases) {
    const std::vector<TDiagnostic> Findings = Check(C.Text);
    EXPECT_EQ(HasError(Findings), C.Error) << C.Text << Printed(Findings);
  }
}

// The examples: none has an error; only FAULTY.GRM, faulty on purpose, and STATEMNT.GRM,
// whose comment explains its dangling ELSE, have warnings.
TEST(CheckEdges, TheExamplesAreFreeOfErrorsAndWarnOnlyWhereTheySaySo) {
  int Examples = 0;
  for (const auto& Entry : std::filesystem::directory_iterator(VELDOR_SOURCE_DIR "/examples")) {
    if (Entry.path().extension() != ".GRM") continue;
    ++Examples;
    std::ifstream In(Entry.path(), std::ios::binary);
    std::string Text{std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
    const std::string Name = Entry.path().filename().string();
    const std::vector<TDiagnostic> Findings = Check(Text, Name);
    EXPECT_FALSE(HasError(Findings)) << Name << "\n" << Printed(Findings);
    const size_t Warnings = static_cast<size_t>(
        std::count_if(Findings.begin(), Findings.end(),
                      [](const TDiagnostic& D) { return D.Severity == TSeverity::Warning; }));
    if (Name == "FAULTY.GRM") {
      EXPECT_GE(Warnings, 4u) << Printed(Findings);
    } else if (Name == "STATEMNT.GRM") {
      ASSERT_EQ(Warnings, 1u) << Printed(Findings);
      EXPECT_NE(Printed(Findings).find("can begin with ELSE, which may also follow it"),
                std::string::npos);
      EXPECT_NE(Text.find("dangling ELSE"), std::string::npos)
          << "the comment explains the warning";
    } else {
      EXPECT_EQ(Warnings, 0u) << Name << "\n" << Printed(Findings);
    }
  }
  EXPECT_GE(Examples, 4);
}

}  // namespace
