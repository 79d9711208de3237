// libFuzzer target: a grammar and a sample input (the bytes before and after the first
// NUL) through the try run, with its tree and trace. Crashes, leaks and sanitizer reports
// are faults; so is a run that ends without an outcome of its own kind, an expected symbol
// that put in the found one's place is not read on, and an example the run rejects.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "analysis/example_sentences.h"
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
  if (Result.Outcome == TTryOutcome::SyntaxError) {
    const auto Found = static_cast<size_t>(Result.Error.Found);
    for (int Symbol : Result.Error.Expected) {
      TTokenized Tried;
      Tried.Symbols.assign(Result.Input.Symbols.begin(),
                           Result.Input.Symbols.begin() + static_cast<std::ptrdiff_t>(Found));
      Tried.Symbols.push_back({Symbol, {}, {}, 0, 0});
      TTryResult Run;
      if (TryRunSymbols(*Try, std::move(Tried), {false, false, false}, Run) && Run.Reads < Found + 2) {
        std::abort();
      }
    }
  }
  for (const std::string& Sentence : ExampleSentences(*Try, 3)) {
    TTryResult Run;
    if (TryRun(*Try, Sentence, {false, false, false}, Run) && Run.Outcome != TTryOutcome::Accepted) {
      std::abort();
    }
  }
  return 0;
}
