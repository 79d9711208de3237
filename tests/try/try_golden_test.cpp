// Golden outputs of veldorc --try on the examples: each golden/NAME.CASE[.FLAG...].in is
// run on examples/NAME.GRM with --FLAG for each FLAG (tokens, trace), and what the program
// prints (stdout, then stderr, then its exit status) must equal NAME.CASE[.FLAG...].out.
// A mismatch leaves the .actual file beside it (tools/update-golden takes it).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/try/child_process.h"

namespace {

namespace fs = std::filesystem;

const fs::path GoldenDir = fs::path(VELDOR_SOURCE_DIR) / "tests/try/golden";

std::string ReadText(const fs::path& Path) {
  std::ifstream In(Path, std::ios::binary);
  std::ostringstream Text;
  Text << In.rdbuf();
  return Text.str();
}

std::vector<std::string> Parts(const std::string& Stem) {
  std::vector<std::string> Out;
  std::stringstream In(Stem);
  for (std::string Part; std::getline(In, Part, '.');) Out.push_back(Part);
  return Out;
}

TEST(TryGolden, VeldorcPrintsTheExpectedRuns) {
  std::vector<fs::path> Inputs;
  for (const auto& Entry : fs::directory_iterator(GoldenDir)) {
    if (Entry.path().extension() == ".in") Inputs.push_back(Entry.path());
  }
  std::sort(Inputs.begin(), Inputs.end());
  ASSERT_GE(Inputs.size(), 6u);
  for (const fs::path& Input : Inputs) {
    const std::vector<std::string> Name = Parts(Input.stem().string());
    std::vector<std::string> Argv{VELDOR_BINARY_DIR "/veldorc", "--try", Input.filename().string()};
    for (size_t I = 2; I < Name.size(); ++I) Argv.push_back("--" + Name[I]);
    Argv.push_back("../../../examples/" + Name[0] + ".GRM");
    const TChildRun Run = RunChild(Argv, GoldenDir.string(), 30000);
    ASSERT_TRUE(Run.Exited) << Input;
    const std::string Actual =
        Run.Out + "--- stderr\n" + Run.Err + "--- exit " + std::to_string(Run.Status) + "\n";
    const fs::path Expected = fs::path(Input).replace_extension(".out");
    const fs::path ActualFile = fs::path(Input).replace_extension(".actual");
    if (ReadText(Expected) == Actual) {
      fs::remove(ActualFile);
      continue;
    }
    std::ofstream(ActualFile, std::ios::binary) << Actual;
    ADD_FAILURE() << Expected << " differs; actual output in " << ActualFile << "\n--- expected\n"
                  << ReadText(Expected) << "--- actual\n" << Actual;
  }
}

}  // namespace
