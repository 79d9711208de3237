// libFuzzer target: a grammar and a sample input (the bytes before and after the first
// NUL) through the try run, with its tree and trace. Crashes, leaks and sanitizer reports
// are faults; so is a run that ends without an outcome of its own kind.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "analysis/try_run.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  const std::string All(reinterpret_cast<const char*>(Data), Size);
  const size_t Split = All.find('\0');
  const std::string Grammar = All.substr(0, Split);
  const std::string Input = Split == std::string::npos ? Grammar : All.substr(Split + 1);
  if (Grammar.size() > 65520) return -1;
  TGrammarModel Model;
  if (!BuildModel("/FUZZ/F.GRM", Grammar, 0, false, Model)) return 0;
  auto Try = MakeTryGrammar(Model, {});
  if (!Try) return 0;
  TTryResult Result;
  if (!TryRun(*Try, Input, {true, true}, Result)) return 0;
  if (Try->Generated() != (Result.Outcome != TTryOutcome::GrammarError)) std::abort();
  if (Result.Outcome != TTryOutcome::Accepted && Result.Error.Message.empty()) std::abort();
  return 0;
}
