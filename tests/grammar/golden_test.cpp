// Golden files: each NAME.GRM under golden/program or golden/unit generates exactly
// NAME.PAS; each one under golden/errors ends with exactly the message in NAME.err; each one
// under golden/partial writes exactly NAME.PAS before and after its errors and ends with the
// place and message in NAME.err ("LINE:COL: message"), as veldorc gives them.
// A mismatch leaves NAME.actual beside the expected file and prints the difference.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/grammar/generated_code.h"
#include "tests/grammar/file_bytes.h"

namespace {

namespace fs = std::filesystem;

const fs::path GoldenDir = fs::path(VELDOR_SOURCE_DIR) / "tests/grammar/golden";

std::vector<fs::path> Inputs(const std::string& Folder) {
  std::vector<fs::path> Found;
  for (const auto& Entry : fs::directory_iterator(GoldenDir / Folder)) {
    if (Entry.path().extension() == ".GRM") Found.push_back(Entry.path());
  }
  std::sort(Found.begin(), Found.end());
  return Found;
}

// The first differing lines, with a few lines of context on each side.
std::string Difference(const std::string& Expected, const std::string& Actual) {
  std::vector<std::string> E = SplitLines(Expected), A = SplitLines(Actual);
  std::size_t First = 0;
  while (First < E.size() && First < A.size() && E[First] == A[First]) ++First;
  std::ostringstream Out;
  Out << "first difference at line " << First + 1 << "\n";
  std::size_t From = First >= 3 ? First - 3 : 0;
  for (std::size_t I = From; I < First + 6; ++I) {
    if (I < E.size()) Out << "expected " << I + 1 << ": [" << E[I] << "]\n";
    if (I < A.size()) Out << "actual   " << I + 1 << ": [" << A[I] << "]\n";
  }
  return Out.str();
}

// Compares, and keeps the actual text beside the expected file when they differ.
void ExpectSame(const fs::path& ExpectedFile, const std::string& Actual) {
  fs::path ActualFile = fs::path(ExpectedFile).replace_extension(".actual");
  std::string Expected = ReadBytes(ExpectedFile);
  if (Expected == Actual) {
    fs::remove(ActualFile);
    return;
  }
  std::ofstream(ActualFile, std::ios::binary) << Actual;
  ADD_FAILURE() << ExpectedFile << " differs; actual output in " << ActualFile << "\n"
                << Difference(Expected, Actual);
}

void RunStyle(const std::string& Folder, int Style) {
  std::vector<fs::path> Grammars = Inputs(Folder);
  EXPECT_FALSE(Grammars.empty());
  for (const fs::path& Grammar : Grammars) {
    SCOPED_TRACE(Grammar.string());
    TGenerated G = GenerateFrom(ReadBytes(Grammar), Style, Grammar.stem().string());
    EXPECT_FALSE(G.Error) << G.Message;
    ExpectSame(fs::path(Grammar).replace_extension(".PAS"), G.Text);
  }
}

TEST(Golden, Programs) { RunStyle("program", 0); }

TEST(Golden, Units) { RunStyle("unit", 1); }

TEST(Golden, Errors) {
  std::vector<fs::path> Grammars = Inputs("errors");
  EXPECT_FALSE(Grammars.empty());
  for (const fs::path& Grammar : Grammars) {
    SCOPED_TRACE(Grammar.string());
    TGenerated G = GenerateFrom(ReadBytes(Grammar), 0, Grammar.stem().string());
    EXPECT_TRUE(G.Error);
    ExpectSame(fs::path(Grammar).replace_extension(".err"), G.Message);
  }
}

// Groups written again after a stray closing bracket, so that each level doubles the output:
// the copies of groups written before and the errors, places and output they leave.
TEST(Golden, PartialOutputs) {
  std::vector<fs::path> Grammars = Inputs("partial");
  EXPECT_FALSE(Grammars.empty());
  for (const fs::path& Grammar : Grammars) {
    SCOPED_TRACE(Grammar.string());
    TGenerated G = GenerateFrom(ReadBytes(Grammar), 0, Grammar.stem().string());
    EXPECT_TRUE(G.Error);
    ExpectSame(fs::path(Grammar).replace_extension(".PAS"), G.Text);
    ExpectSame(fs::path(Grammar).replace_extension(".err"),
               std::to_string(G.Where.Line) + ":" + std::to_string(G.Where.Col) + ": " + G.Message);
  }
}

}  // namespace
