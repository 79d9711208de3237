// Hostile and truncated grammars: the kept fuzz regression inputs and every byte-prefix of
// the examples go through BuildTree and GenerateCode without a fault and with bounded output.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "grammar/generation_state.h"
#include "grammar/grammar_tree.h"
#include "grammar/output_frame.h"
#include "grammar/output_sink.h"
#include "tests/grammar/file_bytes.h"
#include "tests/grammar/grammar_fixture.h"

namespace {

namespace fs = std::filesystem;

// GenErrorMsg after a whole generation into memory, "" when it succeeded.
std::string Generate(const std::string& Text, size_t& OutputSize) {
  TGrammarFixture Window(Text);
  BuildTree(Window);
  OutputSize = 0;
  if (GenError) return GenErrorMsg;
  TMemorySink Output;
  GenerateCode(Window, Output, "T");
  OutputSize = Output.Text().size();
  CompiledWindow = nullptr;
  return GenError ? GenErrorMsg : "";
}

TEST(Robustness, FuzzRegressionInputs) {
  const std::map<std::string, std::string> Expected = {
      {"deep_rules.GRM", "Grammar nested too deeply"},
      {"duplicate_definitions.GRM", ""},
      {"left_recursion.GRM", "Left recursion in t"},
      {"many_terminal_tests.GRM", "Grammar nested too deeply"},
      {"mismatched_options_40.GRM", "Generated code too large"},
      {"mismatched_options_after_terminals.GRM", "Generated code too large"},
      {"mismatched_options_missing_rules.GRM", "Generated code too large"},
      {"mismatched_rule_options.GRM", "Generated code too large"},
      {"name_80.GRM", ""},
      {"name_81.GRM", "Symbol too long"},
      {"nested_1000_groups.GRM", ""},
      {"nested_1000_tests.GRM", ""},
      {"nested_32760_braces.GRM", "Grammar nested too deeply"},
      {"nested_32760_brackets.GRM", "Grammar nested too deeply"},
      {"no_rule.GRM", "No rule to generate"},
      {"nul_in_quoted_terminal.GRM", ""},
      {"ponct_string_256.GRM", "String Symbol too long"},
      {"stray_closers_900.GRM", "Generated code too large"},
      {"stray_closers_900_variant_a.GRM", "Generated code too large"},
      {"stray_closers_900_variant_b.GRM", "Generated code too large"},
      {"string_256.GRM", "String Symbol too long"},
  };
  int Checked = 0;
  for (const auto& Entry : fs::directory_iterator(VELDOR_SOURCE_DIR "/tests/fuzz/regressions")) {
    const std::string Name = Entry.path().filename().string();
    size_t Size = 0;
    const std::string Message = Generate(ReadBytes(Entry.path()), Size);
    EXPECT_LT(Size, 64u << 20) << Name;
    const auto It = Expected.find(Name);
    if (It == Expected.end()) continue;  // kept for the fuzzer: no fault is all it checks
    EXPECT_EQ(Message, It->second) << Name;
    ++Checked;
  }
  EXPECT_EQ(Checked, static_cast<int>(Expected.size()));
}

// The grammars only: a NAME.PAS that a run of the workbench left in examples/ is no example.
TEST(Robustness, EveryPrefixOfTheExamples) {
  int Grammars = 0;
  for (const auto& Entry : fs::directory_iterator(VELDOR_SOURCE_DIR "/examples")) {
    if (Entry.path().extension() != ".GRM") continue;
    ++Grammars;
    const std::string Text = ReadBytes(Entry.path());
    ASSERT_FALSE(Text.empty());
    for (size_t N = 0; N <= Text.size(); ++N) {
      size_t Size = 0;
      Generate(Text.substr(0, N), Size);
      ASSERT_LT(Size, 1u << 20) << Entry.path() << " cut at " << N;
    }
    size_t Size = 0;
    EXPECT_EQ(Generate(Text, Size), "") << Entry.path();
  }
  EXPECT_GE(Grammars, 3);
}

// Grammars whose groups are written again and again, or whose repetitions test sets of
// thousands of names, up to the output's bound: the output ends after the same line, and
// the error stands at the same symbol, whether the writers write a group anew or copy it.
TEST(Robustness, OutputsEndAtTheSameLineOfTheBound) {
  struct TCase {
    const char* Name;                  // under tests/fuzz
    size_t Size;
    TSourcePos Where;
  };
  const TCase Cases[] = {
      {"regressions/mismatched_options_40.GRM", 16777475, {1, 319}},
      {"regressions/mismatched_options_after_terminals.GRM", 16777617, {1, 447}},
      {"regressions/mismatched_options_missing_rules.GRM", 16777638, {1, 322}},
      {"regressions/mismatched_rule_options.GRM", 16777531, {1, 273}},
      {"regressions/stray_closers_900.GRM", 16778420, {1, 5703}},
      {"regressions/stray_closers_900_variant_a.GRM", 16777531, {1, 5705}},
      {"regressions/stray_closers_900_variant_b.GRM", 16777872, {1, 5704}},
      {"release/wide_repetition_sets.GRM", 16875964, {1, 6252}},
  };
  for (const TCase& Case : Cases) {
    size_t Size = 0;
    const std::string Text = ReadBytes(fs::path(VELDOR_SOURCE_DIR "/tests/fuzz") / Case.Name);
    EXPECT_EQ(Generate(Text, Size), "Generated code too large") << Case.Name;
    EXPECT_EQ(Size, Case.Size) << Case.Name;
    EXPECT_EQ(GenErrorPos, Case.Where) << Case.Name;
  }
}

}  // namespace
