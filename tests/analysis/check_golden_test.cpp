// Golden files of the checks: each NAME.GRM under golden/program or golden/unit gives
// exactly the findings in NAME.check, printed as veldorc --check prints them for NAME.GRM;
// golden/examples holds the same for each grammar of examples/. A mismatch leaves
// NAME.actual beside the expected file and prints the difference.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "analysis/grammar_checks.h"
#include "tests/grammar/file_bytes.h"

namespace {

namespace fs = std::filesystem;

const fs::path GoldenDir = fs::path(VELDOR_SOURCE_DIR) / "tests/analysis/golden";

std::vector<fs::path> Grammars(const fs::path& Folder) {
  std::vector<fs::path> Found;
  for (const auto& Entry : fs::directory_iterator(Folder)) {
    if (Entry.path().extension() == ".GRM") Found.push_back(Entry.path());
  }
  std::sort(Found.begin(), Found.end());
  return Found;
}

// The grammar's text as the editor holds it: every lone LF becomes CR LF.
std::string WithCrLf(const std::string& Text) {
  std::string Out;
  for (size_t I = 0; I < Text.size(); ++I) {
    if (Text[I] == '\n' && (I == 0 || Text[I - 1] != '\r')) Out.push_back('\r');
    Out.push_back(Text[I]);
  }
  return Out;
}

std::string CheckOutput(const fs::path& Grammar, uint8_t Style) {
  const std::string Name = Grammar.filename().string();
  TGrammarModel Model;
  std::vector<TDiagnostic> Findings;
  EXPECT_TRUE(BuildModel(Name, WithCrLf(ReadBytes(Grammar)), Style, false, Model));
  EXPECT_TRUE(CheckGrammar(Model, Findings));
  std::string Text;
  for (const TDiagnostic& D : Findings) Text += FormatDiagnostic(Name, D);
  return Text;
}

// Compares, and keeps the actual text beside the expected file when they differ.
void ExpectSame(const fs::path& Expected, const std::string& Actual) {
  const fs::path ActualFile = fs::path(Expected).replace_extension(".actual");
  const std::string Text = ReadBytes(Expected);
  if (Text == Actual) {
    fs::remove(ActualFile);
    return;
  }
  std::ofstream(ActualFile, std::ios::binary) << Actual;
  ADD_FAILURE() << Expected << " differs; actual output in " << ActualFile << "\n--- expected\n"
                << Text << "--- actual\n" << Actual;
}

void RunFolder(const std::string& Folder, uint8_t Style) {
  const std::vector<fs::path> Inputs = Grammars(GoldenDir / Folder);
  EXPECT_FALSE(Inputs.empty());
  for (const fs::path& Grammar : Inputs) {
    SCOPED_TRACE(Grammar.string());
    ExpectSame(fs::path(Grammar).replace_extension(".check"), CheckOutput(Grammar, Style));
  }
}

TEST(CheckGolden, Programs) { RunFolder("program", 0); }

TEST(CheckGolden, Units) { RunFolder("unit", 1); }

TEST(CheckGolden, Examples) {
  const std::vector<fs::path> Inputs = Grammars(fs::path(VELDOR_SOURCE_DIR) / "examples");
  EXPECT_FALSE(Inputs.empty());
  for (const fs::path& Grammar : Inputs) {
    SCOPED_TRACE(Grammar.string());
    const fs::path Expected = GoldenDir / "examples" / Grammar.filename().replace_extension(".check");
    ExpectSame(Expected, CheckOutput(Grammar, 0));
  }
}

}  // namespace
