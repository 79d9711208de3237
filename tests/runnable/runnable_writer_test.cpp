// The runnable program's writer on every grammar at hand (the examples, the fixtures, the
// kept fuzz regressions): it stops on exactly the skeleton's error, leaving the skeleton's
// partial text, and otherwise writes a whole program; a skeleton written after it is the
// one written before.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "grammar/generation_state.h"
#include "grammar/grammar_tree.h"
#include "grammar/output_frame.h"
#include "grammar/output_sink.h"
#include "grammar/runnable_program.h"
#include "tests/grammar/grammar_fixture.h"

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& Path) {
  std::ifstream In(Path, std::ios::binary);
  std::ostringstream Text;
  Text << In.rdbuf();
  return Text.str();
}

struct TWritten {
  bool Error;
  std::string Message;
  std::string Text;
};

template <class TWriter>
TWritten Write(TGrammarFixture& Window, TWriter Writer) {
  BuildTree(Window);
  TMemorySink Output;
  if (!GenError) Writer(Window, Output);
  TWritten W{GenError, GenErrorMsg, std::string(Output.Text())};
  CompiledWindow = nullptr;
  return W;
}

TWritten Skeleton(TGrammarFixture& Window) {
  return Write(Window, [](TGrammarSource& S, TOutputSink& O) { GenerateCode(S, O, "EXEMPLE"); });
}

TWritten Runnable(TGrammarFixture& Window) {
  return Write(Window, [](TGrammarSource& S, TOutputSink& O) {
    GenerateRunnable(S, O, "EXEMPLE", [](std::string_view) { return TWordClass::Literal; });
  });
}

TEST(RunnableWriter, StopsOnTheSkeletonsErrorsAndLeavesTheSkeletonAsItWas) {
  const fs::path Source = VELDOR_SOURCE_DIR;
  int Grammars = 0, Errors = 0;
  for (const char* Dir : {"examples", "tests/runnable/grammars", "tests/try/grammars",
                          "tests/fuzz/regressions"}) {
    for (const auto& Entry : fs::directory_iterator(Source / Dir)) {
      if (Entry.path().extension() != ".GRM") continue;
      TGrammarFixture Window(ReadText(Entry.path()));
      const TWritten Before = Skeleton(Window);
      const TWritten Program = Runnable(Window);
      const TWritten After = Skeleton(Window);
      const std::string Name = Entry.path().filename().string();
      ++Grammars;
      EXPECT_EQ(Program.Error, Before.Error) << Name;
      EXPECT_EQ(Program.Message, Before.Message) << Name;
      EXPECT_EQ(After.Text, Before.Text) << Name;
      if (Before.Error) {
        ++Errors;
        EXPECT_EQ(Program.Text, Before.Text) << Name;
        continue;
      }
      EXPECT_TRUE(Program.Text.starts_with("Program EXEMPLE;\r\n")) << Name;
      EXPECT_TRUE(Program.Text.ends_with("\r\nend.\r\n")) << Name;
      EXPECT_NE(Program.Text.find("procedure LisSymbole;"), std::string::npos) << Name;
    }
  }
  EXPECT_GT(Grammars, 30);
  EXPECT_GT(Errors, 5);
  EXPECT_LT(Errors, Grammars);
}

}  // namespace
