// Rule procedures: nesting, calls, the end of a sequence, the points where an error
// stops the writing, and the depth bounds of nested procedures and open tests.
#include <gtest/gtest.h>

#include "grammar/output_texts.h"
#include "tests/grammar/generated_code.h"

namespace {

// A rule name without digits: r followed by the number in letters.
std::string RuleName(int Number) {
  std::string Name = "r";
  do {
    Name += static_cast<char>('a' + Number % 26);
    Number /= 26;
  } while (Number > 0);
  return Name;
}

struct TProcedureCase {
  const char* Grammar;
  const char* Procedures;
};

TEST(RuleProcedures, NestingCallsAndSequenceEnds) {
  const TProcedureCase Cases[] = {
      {"s = t 'A' . t = 'T' .",  // a body that begins with a call: no test for it
       "\n  procedure Traitet;\n    begin {Traitet}\n    if TypeSymbole = SymbT then\n    begin\n"
       "      {LisSymbole apr\x8As T}\n      LisSymbole;\n    end {TraiteT}\n"
       "    else AfficheErreur('T attendu');\n    end; {Traitet}\n\n  begin {Traites}\n"
       "  LisSymbole;\n  Traitet;\n  if TypeSymbole = SymbA then\n  begin\n"
       "    {LisSymbole apr\x8As A}\n    LisSymbole;\n  end {TraiteA}\n"
       "  else AfficheErreur('A attendu');\n  End.\n"},
      {"s = t . t = 'A' [ t ] .",  // a recursive rule calls itself and is written once
       "\n  procedure Traitet;\n    begin {Traitet}\n    if TypeSymbole = SymbA then\n    begin\n"
       "      {LisSymbole apr\x8As A}\n      LisSymbole;\n      Traitet;\n    end {TraiteA}\n"
       "    else AfficheErreur('A attendu');\n    end; {Traitet}\n\n  begin {Traites}\n"
       "  LisSymbole;\n  Traitet;\n  End.\n"},
      {"s = a b . a = c . b = c . c = 'C' .",  // nested in the first rule to reference it
       "\n  procedure Traitea;\n\n    procedure Traitec;\n      begin {Traitec}\n"
       "      if TypeSymbole = SymbC then\n      begin\n        {LisSymbole apr\x8As C}\n"
       "        LisSymbole;\n      end {TraiteC}\n      else AfficheErreur('C attendu');\n"
       "      end; {Traitec}\n\n    begin {Traitea}\n    Traitec;\n    end; {Traitea}\n\n"
       "  procedure Traiteb;\n    begin {Traiteb}\n    Traitec;\n    end; {Traiteb}\n\n"
       "  begin {Traites}\n  LisSymbole;\n  Traitea;\n  Traiteb;\n  End.\n"},
      {"s = t . t = 'A' . t = 'B' .",  // of two rules of one name the first is written
       "\n  procedure Traitet;\n    begin {Traitet}\n    if TypeSymbole = SymbA then\n    begin\n"
       "      {LisSymbole apr\x8As A}\n      LisSymbole;\n    end {TraiteA}\n"
       "    else AfficheErreur('A attendu');\n    end; {Traitet}\n\n  begin {Traites}\n"
       "  LisSymbole;\n  Traitet;\n  End.\n"},
      {"s = 'A' ' ' 'B' .",  // a quoted blank ends a rule body's sequence
       "  begin {Traites}\n  LisSymbole;\n  if TypeSymbole = SymbA then\n  begin\n"
       "    {LisSymbole apr\x8As A}\n    LisSymbole;\n  end {TraiteA}\n"
       "  else AfficheErreur('A attendu');\n  End.\n"},
      {"']' = Crochet . s = [ 'A' ']' 'B' ] 'C' .",  // and a quoted ] an option's
       "  begin {Traites}\n  LisSymbole;\n  if TypeSymbole = SymbA then\n  begin\n"
       "    {LisSymbole apr\x8As A}\n    LisSymbole;\n  end; {TraiteA}\n"
       "  if TypeSymbole = SymbC then\n  begin\n    {LisSymbole apr\x8As C}\n    LisSymbole;\n"
       "  end {TraiteC}\n  else AfficheErreur('C attendu');\n  End.\n"},
      {"'}' = Accolade . s = { 'A' '}' 'B' } .",  // and a quoted } a repetition's
       "  begin {Traites}\n  LisSymbole;\n  while TypeSymbole=SymbA do\n  begin\n"
       "    {LisSymbole apr\x8As A}\n    LisSymbole;\n  end;\n  End.\n"},
  };
  for (const TProcedureCase& Case : Cases) {
    EXPECT_EQ(Procedures(Case.Grammar), Case.Procedures) << Case.Grammar;
  }
}

// The error stands from before the body: each test line is written without its test.
TEST(RuleProcedures, MissingRuleIsReportedAndItsCallWritten) {
  TGenerated G = GenerateFrom(WithCrLf("s = 'A' x 'B' ."));
  EXPECT_EQ(G.Message, "SubRule x not found");
  EXPECT_EQ(G.Where, (TSourcePos{1, 9}));
  EXPECT_EQ(Joined(ProcedureLines(G)),
            "  begin {Traites}\n  LisSymbole;\n  if TypeSymbole = SymbA then\n  Traitex;\n"
            "  if TypeSymbole = SymbB then\n  End.\n");
}

// After an error the walk of the rule references goes on from the visits that led to the
// failing one: b's heading is written, but no procedure for it.
TEST(RuleProcedures, ReferenceReachedAfterAnErrorGetsOnlyItsHeading) {
  TGenerated G = GenerateFrom(WithCrLf("s = 'A' a | b . a = c . b = 'B' ."));
  EXPECT_EQ(G.Message, "SubRule c not found");
  EXPECT_EQ(Joined(ProcedureLines(G)),
            "\n  procedure Traitea;\n    begin {Traitea}\n    Traitec;\n    end; {Traitea}\n\n"
            "  procedure Traiteb;\n  begin {Traites}\n  LisSymbole;\n  End.\n");
}

TEST(RuleProcedures, ProceduresNestMoreThanAThousandDeepAreRefused) {
  for (int Deepest : {1000, 1001}) {
    std::string Grammar;
    for (int I = 0; I < Deepest; ++I) Grammar += RuleName(I) + " = " + RuleName(I + 1) + " .\r\n";
    Grammar += RuleName(Deepest) + " = 'X' .\r\n";
    TGenerated G = GenerateFrom(Grammar);
    std::string Heading = std::string(static_cast<std::size_t>(2 * Deepest), ' ') +
                          "procedure Traite" + RuleName(Deepest) + ";";
    std::string Block = std::string(static_cast<std::size_t>(2 * Deepest + 2), ' ') +
                        "begin {Traite" + RuleName(Deepest) + "}";
    EXPECT_NE(G.Text.find("\r\n" + Heading + "\r\n"), std::string::npos) << Deepest;
    if (Deepest == 1000) {
      EXPECT_FALSE(G.Error) << G.Message;
      EXPECT_NE(G.Text.find("\r\n" + Block + "\r\n"), std::string::npos);
    } else {
      EXPECT_EQ(G.Message, "Grammar nested too deeply");
      EXPECT_EQ(G.Where, (TSourcePos{1001, 8}));
      EXPECT_EQ(G.Text.find(Block), std::string::npos);
    }
  }
}

TEST(RuleProcedures, TestsOpenMoreThanAThousandDeepAreRefused) {
  for (int Terminals : {1000, 1001}) {
    std::string Grammar = "s =";
    for (int I = 0; I < Terminals; ++I) Grammar += " 'A'";
    TGenerated G = GenerateFrom(Grammar + " .");
    std::vector<std::string> Lines = ProcedureLines(G);
    auto Count = [&Lines](const std::string& Text) {
      int N = 0;
      for (const std::string& Line : Lines) N += Line.ends_with(Text) ? 1 : 0;
      return N;
    };
    EXPECT_EQ(Count("if TypeSymbole = SymbA then"), Terminals);
    EXPECT_EQ(Count("begin"), 1000);
    EXPECT_EQ(Count("end {TraiteA}"), 1000);
    if (Terminals == 1000) {
      EXPECT_FALSE(G.Error) << G.Message;
    } else {
      EXPECT_EQ(G.Message, "Grammar nested too deeply");
      EXPECT_EQ(G.Where, (TSourcePos{1, 5 + 4 * 1000}));
      EXPECT_EQ(Lines[Lines.size() - 2002], std::string(2 + 2 * 1000, ' ') +
                                               "if TypeSymbole = SymbA then");
    }
  }
}

// Every loop repeats the first symbols of the rule it begins with: thousands of loops over
// a wide rule would write hundreds of megabytes. The output stops at its bound.
TEST(RuleProcedures, OutputStopsAtItsBound) {
  std::string Alternatives;
  for (int I = 0; I < 2000; ++I) {
    std::string Name = RuleName(I);
    Name[0] = 'K';
    Alternatives += (I ? " | '" : "'") + Name + "'";
  }
  std::string Loops;
  while (Loops.size() + Alternatives.size() < 64000) Loops += "{a}";
  std::string Grammar = "s = " + Loops + " .\r\na = " + Alternatives + " .\r\n";
  TGenerated G = GenerateFrom(Grammar, 0, "T", false);
  EXPECT_EQ(G.Message, "Generated code too large");
  EXPECT_EQ(G.Where.Line, 1u);
  EXPECT_GT(G.Text.size(), MaxOutputSize);
  EXPECT_LT(G.Text.size(), MaxOutputSize + 256 * 1024);  // the frame, one more line
  std::size_t LastLine = G.Text.rfind("\r\n", G.Text.size() - 3) + 2;
  EXPECT_EQ(G.Text.find("while", LastLine), LastLine + 2);  // cut after a whole line
}

}  // namespace
