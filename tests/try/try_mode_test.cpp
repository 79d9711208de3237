// veldorc --try and --examples as a process: the exit status of each outcome, the last
// line of stderr at an error, the token classes of NAME.TRY, the refusals, and example
// sentences that --try accepts.
#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>

#include <filesystem>
#include <sstream>

#include "tests/support/test_files.h"
#include "tests/try/child_process.h"

namespace {

namespace fs = std::filesystem;

// The last line of the usage text, which a misuse ends with.
constexpr const char* Usage =
    "message), 2 a refused or unreadable file or an output file that cannot be written.";

// Each test gets a fresh fixture, so a directory of its own with only G.GRM in it. The program is
// started in that directory, which is why the tests can name files without a path.
class TryMode : public testing::Test {
protected:
  void SetUp() override {
    Write("G.GRM",
          "';' = PointVirgule .\n"
          "s = { WORD ';' } 'STOP' .\n");
  }
  void Write(const std::string& Name, const std::string& Text) { WriteFileText(Dir / Name, Text); }

  // The program's path goes in front of Args, which is taken by value for that. The time limit is
  // 30 seconds.
  TChildRun Veldorc(std::vector<std::string> Args) {
    Args.insert(Args.begin(), VELDOR_BINARY_DIR "/veldorc");
    return RunChild(Args, Dir.string(), 30000);
  }

  // One final newline is dropped first, or the last line would be empty: "a\nb\n" gives "b". A
  // text without a newline comes back whole.
  static std::string LastLine(const std::string& Text) {
    std::string T = Text;
    if (!T.empty() && T.back() == '\n') T.pop_back();
    return T.substr(T.rfind('\n') == std::string::npos ? 0 : T.rfind('\n') + 1);
  }

  TempDir Temp{"veldorc-try"};
  // Dir refers into Temp, so it must stay declared after it: members are initialized in the order
  // of declaration.
  const fs::path& Dir = Temp.Path();
};

TEST_F(TryMode, ExitsByTheOutcome) {
  Write("ok.txt", "stop\n");
  Write("bad.txt", "\n  ; stop\n");
  Write("lex.txt", "  stop !\n");
  Write("NOTES.TXT", "s = 'A' .\n");
  Write("BROKEN.GRM", "s = t .\n");
  ASSERT_EQ(mkfifo((Dir / "PIPE.txt").c_str(), 0600), 0);   // open would wait for a writer
  fs::create_directory(Dir / "dir");
  // an input may hold 16 MiB: one at the limit is read, one a byte past it is refused
  Write("limit.txt", std::string((size_t{16} << 20) - 5, ' ') + "stop\n");
  Write("big.txt", std::string((size_t{16} << 20) - 4, ' ') + "stop\n");
  struct TCase {
    std::vector<std::string> Args;
    int Status;
    const char* Last;                  // the last line of stderr; "" for none
  } Cases[] = {
      {{"--try", "ok.txt", "G.GRM"}, 0, ""},
      {{"--try", "bad.txt", "G.GRM"}, 1,
       "bad.txt:2:3: error: found \";\", expected \"WORD\" or \"STOP\" (STOP attendu)"},
      {{"--try", "lex.txt", "G.GRM"}, 1, "lex.txt:1:8: error: \"!\" starts no symbol"},
      {{"--try", "ok.txt", "BROKEN.GRM"}, 1, "BROKEN.GRM:1:5: SubRule t not found"},
      {{"--try", "ok.txt", "NOTES.TXT"}, 2, "NOTES.TXT: error: Cannot perform Generation. .GRM file required"},
      {{"--try", "missing.txt", "G.GRM"}, 2,
       "missing.txt: error: cannot read: No such file or directory"},
      {{"--try", "PIPE.txt", "G.GRM"}, 2, "PIPE.txt: error: cannot read: Not a regular file"},
      {{"--try", "ok.txt", "NONE.GRM"}, 2,
       "NONE.GRM: error: cannot read: No such file or directory"},
      {{"--tokens", "G.GRM"}, 2, Usage},
      {{"--examples", "0", "G.GRM"}, 0, ""},
      {{"--examples", "-1", "G.GRM"}, 2, Usage},
      {{"--examples", "", "G.GRM"}, 2, Usage},
      {{"--try", "dir", "G.GRM"}, 2, "dir: error: cannot read: Is a directory"},
      {{"--try", "limit.txt", "G.GRM"}, 0, ""},
      {{"--try", "big.txt", "G.GRM"}, 2, "big.txt: error: cannot read: File too large"},
      {{"--examples", "two", "G.GRM"}, 2, Usage},
      {{"--try", "ok.txt", "--examples", "2", "G.GRM"}, 2, Usage},
      {{"--try"}, 2, Usage},
  };
  for (const TCase& Case : Cases) {
    const TChildRun Run = Veldorc(Case.Args);
    std::string Joined;
    for (const std::string& A : Case.Args) Joined += A + " ";
    ASSERT_TRUE(Run.Exited) << Joined;
    EXPECT_EQ(Run.Status, Case.Status) << Joined << Run.Err;
    if (*Case.Last == '\0') {
      EXPECT_EQ(Run.Err, "") << Joined;
    } else {
      EXPECT_EQ(LastLine(Run.Err), Case.Last) << Joined;
    }
  }
  EXPECT_FALSE(fs::exists(Dir / "G.PAS"));  // --try writes no parser
}

// A count larger than the grammar's sentences gives them all; none asked for, none given.
TEST_F(TryMode, ExamplesOfAnyCount) {
  Write("FEW.GRM", "s = 'A' | 'B' [ 'C' ] .\n");
  struct {
    const char* Count;
    const char* Out;
  } Cases[] = {{"0", ""}, {"2", "A\nB\n"}, {"99999999999999999999", "A\nB\nB C\n"}};
  for (const auto& Case : Cases) {
    const TChildRun Run = Veldorc({"--examples", Case.Count, "FEW.GRM"});
    EXPECT_EQ(Run.Status, 0) << Case.Count << Run.Err;
    EXPECT_EQ(Run.Out, Case.Out) << Case.Count;
    EXPECT_EQ(Run.Err, "") << Case.Count << ": the search ended on the grammar, not on its bound";
  }
}

// A case of thousands of key words read at every step: every sentence asked for, and no
// note. An input of 64 symbols is the longest the search makes: a grammar whose second
// sentence has 65 gets the first and a note that says the search reached its bound.
TEST_F(TryMode, ExamplesCutByTheSearchsBoundAreSaidToBeSo) {
  std::string Words;
  for (int I = 0; I < 2500; ++I) Words += (I == 0 ? "'K" : " | 'K") + std::to_string(I) + "'";
  Write("WIDE.GRM", "s = b { b } 'E' .\nb = " + Words + " .\n");
  TChildRun Run = Veldorc({"--examples", "10", "WIDE.GRM"});
  EXPECT_EQ(Run.Status, 0) << Run.Err;
  EXPECT_EQ(Run.Out, "K0 E\nK1 E\nK2 E\nK3 E\nK4 E\nK5 E\nK6 E\nK7 E\nK8 E\nK9 E\n");
  EXPECT_EQ(Run.Err, "");

  std::string Long;
  for (int I = 0; I < 65; ++I) Long += " 'A'";
  Write("LONG.GRM", "s = 'B' |" + Long + " .\n");
  Run = Veldorc({"--examples", "2", "LONG.GRM"});
  EXPECT_EQ(Run.Status, 0) << Run.Err;
  EXPECT_EQ(Run.Out, "B\n");
  EXPECT_EQ(Run.Err, "LONG.GRM: note: 1 of the 2 sentences asked for found before the search reached its bound "
                     "(66 inputs of up to 64 symbols tried); there may be more\n");
}

// Only sentences of the grammar that the parser accepts; when it accepts none, the exit
// status of a grammar error and why, at the decision that refused the shortest sentence.
TEST_F(TryMode, ExamplesAreTheGrammarsOwnOrTheReasonWhyNone) {
  struct {
    const char* Grammar;
    const char* Out;
    int Status;
    const char* Last;                  // the last line of stderr; "" for none
  } Cases[] = {
      // a quoted blank ends the alternative in the code: STRING alone is read, which is
      // no sentence of the grammar, and the blank itself cannot be typed
      {"' ' = Blanc .\n':=' = Aff .\ns = [ alpha ] C .\nalpha = STRING ' ' ':=' | ':=' .\n",
       ":= C\n", 0, ""},
      // the loop takes every D, so D NUMBER never comes
      {"'-' = Moins .\ns = alpha .\nalpha = { D '-' } D NUMBER .\n", "", 1,
       "X.GRM:3:13: error: the generated parser accepts no sentence of the grammar: it rejects "
       "the shortest, \"D 1\": found \"1\", expected \"-\" (- attendu)"},
      {"s = 'A' s .\n", "", 1,
       "X.GRM:1:1: error: no sentence: every derivation of s goes on for ever or needs a symbol "
       "that cannot be read"},
  };
  for (const auto& Case : Cases) {
    Write("X.GRM", Case.Grammar);
    const TChildRun Run = Veldorc({"--examples", "3", "X.GRM"});
    EXPECT_EQ(Run.Status, Case.Status) << Case.Grammar << Run.Err;
    EXPECT_EQ(Run.Out, Case.Out) << Case.Grammar;
    EXPECT_EQ(LastLine(Run.Err), Case.Last) << Case.Grammar;
  }
}

// --tokens: the symbols LisSymbole gave the parser, up to the one the error was found at;
// those after it are marked as never read.
TEST_F(TryMode, TokensAreThoseReadThenTheRestMarked) {
  Write("two.txt", "STOP STOP STOP");
  const TChildRun Run = Veldorc({"--try", "two.txt", "--tokens", "G.GRM"});
  EXPECT_EQ(Run.Status, 1);
  EXPECT_EQ(Run.Out.substr(0, Run.Out.find("\n\n") + 2),
            "1:1 SymbSTOP \"STOP\"\n1:6 SymbSTOP \"STOP\"\n1:11 SymbSTOP \"STOP\" (not read)\n\n");
}

// Nested 3,000 deep, the tree and the trace indent thirty levels and then give the depth:
// no line grows with the nesting, so the output grows with the input alone.
TEST_F(TryMode, DeepNestingKeepsTheLinesShort) {
  const std::string Grammar = (fs::path(VELDOR_SOURCE_DIR) / "examples" / "EXPR.GRM").string();
  Write("deep.txt", std::string(3000, '(') + "1" + std::string(3000, ')') + ";");
  for (const char* Trace : {"", "--trace"}) {
    std::vector<std::string> Args{"--try", "deep.txt", Grammar};
    if (*Trace != '\0') Args.insert(Args.begin() + 2, Trace);
    const TChildRun Run = Veldorc(Args);
    EXPECT_EQ(Run.Status, 0) << Trace << Run.Err;
    std::istringstream Lines(Run.Out);
    size_t Widest = 0, Count = 0;
    for (std::string Line; std::getline(Lines, Line); ++Count) Widest = std::max(Widest, Line.size());
    EXPECT_GT(Count, 9000u) << Trace;
    EXPECT_LE(Widest, 120u) << Trace << ": 60 blanks, the depth, the text";
    EXPECT_NE(Run.Out.find("\n" + std::string(60, ' ') + "[9001] "), std::string::npos) << Trace;
  }
}

TEST_F(TryMode, TakesTheTokenClassesOfTheTryFile) {
  Write("words.txt", "foo ; bar ; STOP");
  // Without G.TRY nothing says what a WORD looks like, so "foo" can only be tried as a key word
  // and fails.
  TChildRun Run = Veldorc({"--try", "words.txt", "G.GRM"});
  EXPECT_EQ(Run.Status, 1);
  EXPECT_EQ(LastLine(Run.Err), "words.txt:1:1: error: \"foo\" is no key word");
  // Apart from --tokens, this file is all that differs between the two runs, so the change of
  // outcome comes from it.
  Write("G.TRY", "VELDOR TRY 1\r\nclass WORD identifier\r\ninput\r\nfoo ;\r\n");
  Run = Veldorc({"--try", "words.txt", "--tokens", "G.GRM"});
  EXPECT_EQ(Run.Status, 0) << Run.Err;
  // The tokens come first, then an empty line and the tree. Both give the same places: in "foo ;
  // bar ; STOP" the symbols begin at columns 1, 5, 7, 11 and 13.
  EXPECT_EQ(Run.Out,
            "1:1 SymbWORD \"foo\"\n1:5 SymbPointVirgule \";\"\n1:7 SymbWORD \"bar\"\n"
            "1:11 SymbPointVirgule \";\"\n1:13 SymbSTOP \"STOP\"\n\n"
            "s\n  WORD \"foo\" 1:1\n  \";\" 1:5\n  WORD \"bar\" 1:7\n  \";\" 1:11\n"
            "  \"STOP\" 1:13\n");
  // The file has to go before a directory can take its name.
  fs::remove(Dir / "G.TRY");
  fs::create_directory(Dir / "G.TRY");
  Run = Veldorc({"--try", "words.txt", "G.GRM"});
  EXPECT_EQ(Run.Status, 2);
  EXPECT_EQ(LastLine(Run.Err), "veldorc: cannot read G.TRY: not a regular file");
}

TEST_F(TryMode, ExamplesAreAcceptedByTry) {
  const fs::path Examples = fs::path(VELDOR_SOURCE_DIR) / "examples";
  for (const char* Name : {"EXPR", "LISTS", "STATEMNT"}) {
    const std::string Grammar = (Examples / (std::string(Name) + ".GRM")).string();
    const TChildRun Run = Veldorc({"--examples", "5", Grammar});
    ASSERT_EQ(Run.Status, 0) << Name << Run.Err;
    std::istringstream Lines(Run.Out);
    int Count = 0;
    // Each output line is one sentence, and example.txt is written anew for each.
    for (std::string Line; std::getline(Lines, Line); ++Count) {
      Write("example.txt", Line);
      const TChildRun Try = Veldorc({"--try", "example.txt", Grammar});
      EXPECT_EQ(Try.Status, 0) << Name << ": " << Line << "\n" << Try.Err;
    }
    // Without this count, an empty output would pass, as the loop would check nothing.
    EXPECT_EQ(Count, 5) << Name;
  }
}

}  // namespace
