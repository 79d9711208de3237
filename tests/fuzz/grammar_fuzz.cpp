// libFuzzer target: any text through BuildTree and GenerateCode into memory, as a
// program and as a unit. Crashes, leaks, sanitizer reports and runaway output are faults.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "grammar/generation_state.h"
#include "grammar/grammar_tree.h"
#include "grammar/output_frame.h"
#include "grammar/output_sink.h"
#include "grammar/output_texts.h"
#include "tests/grammar/grammar_fixture.h"

namespace {

// Far above what any 64 KB grammar writes with the nesting bounds in place.
constexpr size_t MaxOutput = 256u << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  if (Size > 65520) return -1;
  TGrammarFixture Window(std::string(reinterpret_cast<const char*>(Data), Size), "/FUZZ/F.GRM");
  for (uint8_t Style : {0, 1}) {
    OutputStyle = Style;
    BuildTree(Window);
    if (GenError) return 0;
    TMemorySink Output;
    GenerateCode(Window, Output, "F");
    if (Output.Text().size() > MaxOutput) std::abort();
    // A unit's procedures are a program's: one that reached the output's bound as a
    // program would only repeat the same 16 MiB of work.
    if (GenError && GenErrorMsg == TooLargeText) break;
  }
  CompiledWindow = nullptr;
  return 0;
}
