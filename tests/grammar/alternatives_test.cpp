// If/else, case, options and repetitions: the edge cases of each construct, the leading
// terminal searches with their errors, and the mends to literals and long lines.
#include <gtest/gtest.h>

#include "grammar/alternatives.h"
#include "grammar/symbol_tables.h"
#include "tests/grammar/generated_code.h"

namespace {

struct TConstructCase {
  const char* Grammar;
  const char* Procedures;              // \x8A is è
};

TEST(Alternatives, ConstructsAsWritten) {
  const TConstructCase Cases[] = {
      {"s = { 'X' } .",  // one name in the set: no blanks around "="
       "  begin {Traites}\n  LisSymbole;\n  while TypeSymbole=SymbX do\n  begin\n"
       "    {LisSymbole apr\x8As X}\n    LisSymbole;\n  end;\n  End.\n"},
      {"s = { 'X' | 'Y' } .",  // two names: a set; the if/else inside has no error branch
       "  begin {Traites}\n  LisSymbole;\n  while TypeSymbole in [SymbX,SymbY] do\n  begin\n"
       "    if TypeSymbole = SymbX then\n    begin\n      {LisSymbole apr\x8As X}\n"
       "      LisSymbole;\n    end {X}\n    else\n    if TypeSymbole = SymbY then\n    begin\n"
       "      {LisSymbole apr\x8As Y}\n      LisSymbole;\n    end; {Y}\n  end;\n  End.\n"},
      {"s = { [ 'A' ] | [ 'B' ] } .",  // every alternative begins with a group: empty set
       "  begin {Traites}\n  LisSymbole;\n  while TypeSymbole in [] do\n  begin\n"
       "    if TypeSymbole = SymbA then\n    begin\n      if TypeSymbole = SymbA then\n"
       "      begin\n        {LisSymbole apr\x8As A}\n        LisSymbole;\n      end; {TraiteA}\n"
       "    end {A}\n    else\n    if TypeSymbole = SymbB then\n    begin\n"
       "      if TypeSymbole = SymbB then\n      begin\n        {LisSymbole apr\x8As B}\n"
       "        LisSymbole;\n      end; {TraiteB}\n    end; {B}\n  end;\n  End.\n"},
      {"s = { 'A' | 'A' 'X' | 'B' } .",  // the set stops at the second A; three branches
       "  begin {Traites}\n  LisSymbole;\n  while TypeSymbole=SymbA do\n  begin\n"
       "    case TypeSymbole of\n    SymbA: \n    begin\n      {LisSymbole apr\x8As A}\n"
       "      LisSymbole;\n    end; {A}\n    SymbA: \n    begin\n      {LisSymbole apr\x8As A}\n"
       "      LisSymbole;\n      if TypeSymbole = SymbX then\n      begin\n"
       "        {LisSymbole apr\x8As X}\n        LisSymbole;\n      end {TraiteX}\n"
       "      else AfficheErreur('X attendu');\n    end; {A}\n    SymbB: \n    begin\n"
       "      {LisSymbole apr\x8As B}\n      LisSymbole;\n    end; {B}\n    end; {Case}\n"
       "  end;\n  End.\n"},
      {"s = [ 'X' ] .",  // an option's first test has no error branch
       "  begin {Traites}\n  LisSymbole;\n  if TypeSymbole = SymbX then\n  begin\n"
       "    {LisSymbole apr\x8As X}\n    LisSymbole;\n  end; {TraiteX}\n  End.\n"},
      {"s = [ 'X' | 'Y' | 'Z' ] .",  // a case in an option has no else branch
       "  begin {Traites}\n  LisSymbole;\n  case TypeSymbole of\n  SymbX: \n  begin\n"
       "    {LisSymbole apr\x8As X}\n    LisSymbole;\n  end; {X}\n  SymbY: \n  begin\n"
       "    {LisSymbole apr\x8As Y}\n    LisSymbole;\n  end; {Y}\n  SymbZ: \n  begin\n"
       "    {LisSymbole apr\x8As Z}\n    LisSymbole;\n  end; {Z}\n  end; {Case}\n  End.\n"},
      {"s = 'A' [ t ] . t = 'T' .",  // an option of a rule call: no test
       "\n  procedure Traitet;\n    begin {Traitet}\n    if TypeSymbole = SymbT then\n    begin\n"
       "      {LisSymbole apr\x8As T}\n      LisSymbole;\n    end {TraiteT}\n"
       "    else AfficheErreur('T attendu');\n    end; {Traitet}\n\n  begin {Traites}\n"
       "  LisSymbole;\n  if TypeSymbole = SymbA then\n  begin\n    {LisSymbole apr\x8As A}\n"
       "    LisSymbole;\n    Traitet;\n  end {TraiteA}\n  else AfficheErreur('A attendu');\n"
       "  End.\n"},
      {"s = 'A' | t . t = 'T' 'U' | 'V' .",  // the second test names t's first terminal
       "\n  procedure Traitet;\n    begin {Traitet}\n    if TypeSymbole = SymbT then\n    begin\n"
       "      {LisSymbole apr\x8As T}\n      LisSymbole;\n      if TypeSymbole = SymbU then\n"
       "      begin\n        {LisSymbole apr\x8As U}\n        LisSymbole;\n      end {TraiteU}\n"
       "      else AfficheErreur('U attendu');\n    end {T}\n    else\n"
       "    if TypeSymbole = SymbV then\n    begin\n      {LisSymbole apr\x8As V}\n"
       "      LisSymbole;\n    end {V}\n    else AfficheErreur('T ou V attendu');\n"
       "    end; {Traitet}\n\n  begin {Traites}\n  LisSymbole;\n  if TypeSymbole = SymbA then\n"
       "  begin\n    {LisSymbole apr\x8As A}\n    LisSymbole;\n  end {A}\n  else\n"
       "  if TypeSymbole = SymbT then\n  begin\n    Traitet;\n  end {T}\n"
       "  else AfficheErreur('A ou T attendu');\n  End.\n"},
      {"s = { 'A' { 'B' } 'C' } .",  // writing goes on after the outer closing bracket
       "  begin {Traites}\n  LisSymbole;\n  while TypeSymbole=SymbA do\n  begin\n"
       "    {LisSymbole apr\x8As A}\n    LisSymbole;\n    while TypeSymbole=SymbB do\n    begin\n"
       "      {LisSymbole apr\x8As B}\n      LisSymbole;\n    end;\n"
       "    if TypeSymbole = SymbC then\n    begin\n      {LisSymbole apr\x8As C}\n"
       "      LisSymbole;\n    end {TraiteC}\n    else AfficheErreur('C attendu');\n  end;\n"
       "  End.\n"},
  };
  for (const TConstructCase& Case : Cases) {
    EXPECT_EQ(Procedures(Case.Grammar), Case.Procedures) << Case.Grammar;
  }
}

struct TErrorCase {
  const char* Grammar;
  const char* Message;
  TSourcePos Where;
};

TEST(Alternatives, ErrorsAndWhereTheyAre) {
  const TErrorCase Cases[] = {
      {"s = x 'A' | 'B' .", "Terminal x not found", {1, 5}},
      {"s = { x } .", "SubRule x not found", {1, 7}},
      {"s = [ 'A' } .", "Fatal Error. [ or { expected instead of }", {1, 11}},
      {"s = { 'A' ] .", "Fatal Error. [ or { expected instead of ]", {1, 11}},
      {"e = e '+' t | t .\nt = 'X' .", "Left recursion in e", {1, 5}},
      {"a = b 'X' | 'Y' .\nb = a 'Z' .", "Left recursion in b", {1, 5}},
      {"s = 'A' | '+' .", "Undefined ponctuation: +", {1, 11}},
  };
  for (const TErrorCase& Case : Cases) {
    TGenerated G = GenerateFrom(WithCrLf(Case.Grammar));
    EXPECT_FALSE(G.TreeError) << Case.Grammar;
    EXPECT_EQ(G.Message, Case.Message) << Case.Grammar;
    EXPECT_EQ(G.Where, Case.Where) << Case.Grammar << " at " << G.Where.Line << ":" << G.Where.Col;
  }
}

TEST(Alternatives, FailedLeadStopsTheStatementItBegan) {
  TGenerated G = GenerateFrom(WithCrLf("s = 'A' | e .\ne = e 'X' ."));
  EXPECT_EQ(G.Message, "Left recursion in e");
  std::vector<std::string> Lines = ProcedureLines(G);
  ASSERT_GE(Lines.size(), 3u);
  // After the first branch: no "else", no second test, only the block's end.
  EXPECT_EQ(Lines[Lines.size() - 2], "  end {A}");
  EXPECT_EQ(Lines.back(), "  End.");
}

// Every search through a left-recursive cycle names the rule it meets again, whatever
// searches came before it.
TEST(Alternatives, LeftRecursionNamesTheRuleMetAgain) {
  TGrammarFixture Window(
      WithCrLf("s = x .\nx = y .\ny = z | 'E' .\nz = y 'C' | 'D' .\nw = 'W' | w ."));
  BuildTree(Window);
  ASSERT_FALSE(GenError) << GenErrorMsg;
  struct TSearch {
    const char* Rule;
    const char* Message;
  };
  const TSearch Searches[] = {{"s", "Left recursion in y"}, {"x", "Left recursion in y"},
                              {"y", "Left recursion in y"}, {"z", "Left recursion in z"},
                              {"w", ""}};
  TMemorySink Sink;
  TCodeWriter Shared(Sink, *Window.PonctuationList, *CurrentTree);
  for (int Order = 0; Order < 2; ++Order) {
    for (int I = 0; I < 5; ++I) {
      const TSearch& S = Searches[Order == 0 ? I : 4 - I];
      TCodeWriter Fresh(Sink, *Window.PonctuationList, *CurrentTree);
      for (TCodeWriter* W : {&Shared, &Fresh}) {
        ClearGenError();
        const TGrammarNode* Lead = FirstTerminal(*W, FindRule(S.Rule));
        EXPECT_EQ(GenErrorMsg, S.Message) << S.Rule << (W == &Fresh ? " fresh" : " shared");
        if (*S.Message == 0) {
          ASSERT_NE(Lead, nullptr);
          EXPECT_EQ(Lead->Name, "W");
        }
      }
    }
  }
}

TEST(Alternatives, OnlyFirstAlternativesLead) {
  TGenerated G = GenerateFrom(WithCrLf("s = t | 'B' .\nt = u | 'C' .\nu = [ 'D' ] 'E' | 'F' ."));
  EXPECT_FALSE(G.Error) << G.Message;
  EXPECT_NE(G.Text.find("\r\n  if TypeSymbole = SymbD then\r\n  begin\r\n    Traitet;"),
            std::string::npos);
}

TEST(Alternatives, ApostrophesAreDoubledInsideLiterals) {
  // ''' is a string of one apostrophe, ''X one of an apostrophe and X.
  TGenerated G = GenerateFrom(WithCrLf("';' = ''' .\n'+' = ''X' .\ns = ';' | '+' | 'B' ."));
  EXPECT_NE(G.Text.find("else Writeln(''' ou ''X ou B attendu');"), std::string::npos);
  G = GenerateFrom(WithCrLf("';' = ''' .\ns = ';' | 'B' ."));
  EXPECT_NE(G.Text.find("else AfficheErreur(''' ou B attendu');"), std::string::npos);
  G = GenerateFrom(WithCrLf("''' = Apostrophe .\ns = 'A' ''' ."));
  EXPECT_NE(G.Text.find("else AfficheErreur(''' attendu');"), std::string::npos);
  EXPECT_NE(G.Text.find("if TypeSymbole = SymbApostrophe then"), std::string::npos);
}

TEST(Alternatives, CommentsHoldingABraceUseParenthesisStars) {
  TGenerated G = GenerateFrom(WithCrLf("'}' = Accolade .\n'*)}' = Etoile .\n"
                                       "s = 'A' '}' '*)}' | 'B' ."));
  EXPECT_FALSE(G.Error) << G.Message;
  for (const char* Line : {"      (*LisSymbole apr\x8As }*)", "    end (*Traite}*)",
                           "    else AfficheErreur('} attendu');",
                           "        (*LisSymbole apr\x8As * )}*)", "      end (*Traite* )}*)",
                           "  end {A}"}) {
    EXPECT_NE(G.Text.find(std::string("\r\n") + Line + "\r\n"), std::string::npos) << Line;
  }
}

TEST(Alternatives, LongSetsAndCaseTextsAreWrittenWhole) {
  std::string Names, Set, Expected, Grammar = "s = { ";
  for (int I = 0; I < 40; ++I) {
    std::string Name = "K" + std::string(20, static_cast<char>('A' + I % 26)) +
                       std::string(1, static_cast<char>('A' + I / 26));
    Grammar += (I ? " | '" : "'") + Name + "'";
    Set += (I ? ",Symb" : "Symb") + Name;
    Expected += (I ? " ou " : "") + Name;
  }
  Grammar += " } . t = 'B' | " + Grammar.substr(6, Grammar.size() - 6) + " .";
  TGenerated G = GenerateFrom(Grammar);
  EXPECT_FALSE(G.Error) << G.Message;
  EXPECT_NE(G.Text.find("  while TypeSymbole in [" + Set + "] do\r\n"), std::string::npos);
  G = GenerateFrom("s = " + Grammar.substr(6, Grammar.find(" }") - 6) + " .");
  EXPECT_NE(G.Text.find("  else Writeln('" + Expected + " attendu');\r\n"), std::string::npos);
}

// A set built once serves every later list of the same kinds and names: it must give what
// a walk of its own would, errors and their places included.
TEST(Alternatives, RepeatedListsGiveTheSetsAndErrorsOfTheirOwnWalk) {
  struct TRepeatCase {
    const char* Grammar;
    std::vector<std::string> Loops;    // the while lines, in order
    const char* Message;
    TSourcePos Where;
  };
  const TRepeatCase Cases[] = {
      // the error between them stops the second walk at its first terminal
      {"s = { 'A' | 'B' } '+' { 'A' | 'B' } .",
       {"  while TypeSymbole in [SymbA,SymbB] do", "  while TypeSymbole in [SymbA] do"},
       "Undefined ponctuation: +",
       {1, 19}},
      // an error at a list's own alternative is placed at the second list's
      {"s = { '+' } { '+' } .",
       {"  while TypeSymbole in [Symb+] do", "  while TypeSymbole in [Symb+] do"},
       "Undefined ponctuation: +",
       {1, 15}},
      // an error inside a rule is placed there every time, after the one between them
      {"s = { a } '-' { a } .\na = '+' | 'X' .",
       {"  while TypeSymbole in [Symb+] do", "  while TypeSymbole in [Symb+] do"},
       "Undefined ponctuation: +",
       {2, 5}},
  };
  for (const TRepeatCase& Case : Cases) {
    TGenerated G = GenerateFrom(WithCrLf(Case.Grammar));
    std::vector<std::string> Loops;
    for (const std::string& Line : G.Lines) {
      if (Line.find("while") != std::string::npos) Loops.push_back(Line);
    }
    EXPECT_EQ(Loops, Case.Loops) << Case.Grammar;
    EXPECT_EQ(G.Message, Case.Message) << Case.Grammar;
    EXPECT_EQ(G.Where, Case.Where) << Case.Grammar << " at " << G.Where.Line << ":" << G.Where.Col;
  }
}

// A name met again ends its list however many names the set has met: at the sixteenth
// and seventeenth names a walk changes how it compares them, and rules of more than 32
// names are kept and replayed, in the state the error flag gives their walk.
TEST(Alternatives, SetsPastTheirSixteenthNameListEachNameOnce) {
  auto Names = [](int Count, const char* Prefix) {
    std::string List, Set;
    for (int I = 0; I < Count; ++I) {
      std::string Name = Prefix + std::string(1, static_cast<char>('A' + I % 26)) +
                         std::string(1, static_cast<char>('A' + I / 26));
      List += (I ? " | '" : "'") + Name + "'";
      Set += (I ? ",Symb" : "Symb") + Name;
    }
    return std::pair{List, Set};
  };
  for (int Count : {15, 16, 17, 18, 31, 32, 33, 40}) {
    auto [List, Set] = Names(Count, "K");
    // the first name again, directly and through a rule, after all of them
    TGenerated G = GenerateFrom(
        WithCrLf("s = { " + List + " | 'KAA' | 'Z' } { a | 'KAA' | 'Z' } .\na = " + List + " ."));
    EXPECT_FALSE(G.Error) << Count << ": " << G.Message;
    const std::string While = "  while TypeSymbole in [" + Set + "] do\r\n";
    std::size_t First = G.Text.find(While);
    EXPECT_NE(First, std::string::npos) << Count;
    EXPECT_NE(G.Text.find(While, First + 1), std::string::npos) << Count;
  }
  // a rule of 40 names walked with no error standing, then after one
  auto [List, Set] = Names(40, "T");
  TGenerated G =
      GenerateFrom(WithCrLf("s = { big } '+' { big | 'Q' } { big | 'Q' } .\nbig = " + List + " ."));
  EXPECT_EQ(G.Message, "Undefined ponctuation: +");
  std::vector<std::string> Loops;
  for (const std::string& Line : G.Lines) {
    if (Line.find("while") != std::string::npos) Loops.push_back(Line);
  }
  EXPECT_EQ(Loops, (std::vector<std::string>{"  while TypeSymbole in [" + Set + "] do",
                                             "  while TypeSymbole in [SymbTAA,SymbQ] do",
                                             "  while TypeSymbole in [SymbTAA,SymbQ] do"}));
}

// Kept walks replayed in later sets are written from the text of their first replay from
// the same state: each while line is the one of its loop written alone, with or without
// an error standing before it (which ends each list at its first terminal). big and top
// (which holds big) are kept. many's walk meets the '-' of one of its rules, whose
// procedure sets that error before the first rule's body: each replay of it sets it again
// (it is not written from a text), so the last error is that '-', after the '+' before
// the last loop.
TEST(Alternatives, KeptWalksWrittenFromTheirTextsAsWhenWalkedAlone) {
  std::string Big = "big =";
  for (int I = 0; I < 40; ++I) Big += (I ? " | 'T" : " 'T") + std::to_string(I) + "'";
  Big += " .\ntop = 'Z' | big | 'Y' .\n";
  std::string Many = "many =", Called;
  for (int I = 0; I < 40; ++I) {
    const std::string Name = "r" + std::string(1, static_cast<char>('a' + I % 26)) +
                             std::string(1, static_cast<char>('a' + I / 26));
    Many += (I ? " | " : " ") + Name;
    Called += Name + (I == 20 ? " = '-'" : " = 'U" + std::to_string(I) + "'") + " | 'x' .\n";
  }
  Many += " .\n" + Called;
  struct TKeptCase {
    std::string Rules;
    std::vector<std::string> Loops;    // before the error of '+' in the first rule
    std::vector<std::string> AfterError;
    TSourcePos LastError;              // where the run's last error is; {0, 0}: not checked
  };
  const TKeptCase Cases[] = {
      {Big,
       {"{ big }", "{ big | 'Q' }", "{ 'Q' | big }", "{ top }", "{ 'R' | top }", "{ top | big }",
        "{ big | top }", "{ top }"},
       {"{ big }", "{ 'Q' | big }", "{ top }", "{ top | 'R' }", "{ big }"},
       {}},
      {Big + Many, {}, {"{ many }", "{ many | 'R' }", "'+' { many | 'Q' }"}, {25, 7}},
  };
  for (const TKeptCase& Case : Cases) {
    TSourcePos LastError;
    auto WhileLines = [&Case, &LastError](const std::string& Body) {
      std::vector<std::string> Loops;
      const TGenerated G = GenerateFrom(WithCrLf("s = " + Body + " 'END' .\n" + Case.Rules));
      for (const std::string& Line : G.Lines) {
        if (Line.find("while") != std::string::npos) Loops.push_back(Line);
      }
      LastError = G.Where;
      return Loops;
    };
    std::string Body;
    std::vector<std::string> Alone;
    for (const std::string& L : Case.Loops) {
      Body += L + " ";
      for (std::string& Line : WhileLines(L)) Alone.push_back(std::move(Line));
    }
    Body += "'+' ";
    for (const std::string& L : Case.AfterError) {
      Body += L + " ";
      for (std::string& Line : WhileLines("'+' " + L)) Alone.push_back(std::move(Line));
    }
    EXPECT_EQ(WhileLines(Body), Alone) << Case.Rules;
    EXPECT_EQ(Alone.size(), Case.Loops.size() + Case.AfterError.size());
    if (Case.LastError.Line != 0) {
      EXPECT_EQ(LastError, Case.LastError) << Case.Rules << " at " << LastError.Line << ":" << LastError.Col;
    }
  }
}

// After the closing bracket of an option closed by "}" the option's sequence goes on with
// what follows the option, and so does the enclosing sequence: each such option doubles
// the rest. Forty of them stop at the output's bound, and promptly.
TEST(Alternatives, MismatchedGroupsDoubleTheRestUpToTheBound) {
  std::string Grammar = "s =";
  for (int I = 0; I < 40; ++I) Grammar += " [ 'A' }";
  TGenerated Small = GenerateFrom("s = [ 'A' } [ 'B' } .");
  EXPECT_EQ(Small.Message, "Fatal Error. [ or { expected instead of }");
  EXPECT_EQ(Small.Where, (TSourcePos{1, 19}));
  std::size_t TestsOfB = 0;
  for (const std::string& Line : Small.Lines) TestsOfB += Line.ends_with("= SymbB then");
  EXPECT_EQ(TestsOfB, 2u);
  TGenerated Big = GenerateFrom(Grammar + " .", 0, "T", false);
  EXPECT_EQ(Big.Message, "Generated code too large");
}

// A NUL inside a quoted terminal is a byte like any other, also for the stored sets:
// { '!<NUL>TX' } and { '!' | 'X' } are different lists.
TEST(Alternatives, NamesHoldingNulKeepTheirSetsApart) {
  using namespace std::string_literals;
  std::string Grammar =
      "'!' = Excl .\r\n'!\0TX' = Bang .\r\ns = { '!\0TX' } 'C' { '!' | 'X' } .\r\n"s;
  TGenerated G = GenerateFrom(Grammar);
  EXPECT_FALSE(G.Error) << G.Message;
  EXPECT_NE(G.Text.find("  while TypeSymbole=SymbBang do\r\n"), std::string::npos);
  EXPECT_NE(G.Text.find("  while TypeSymbole in [SymbExcl,SymbX] do\r\n"), std::string::npos);
}

}  // namespace
