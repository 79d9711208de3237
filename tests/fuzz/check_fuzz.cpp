// libFuzzer target: any text through BuildModel and the grammar checks, as a program and
// as a unit, and through the First/Follow table. Besides crashes and sanitizer reports,
// a finding that is not one printable line of a known kind is a fault.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "analysis/finding_kinds.h"
#include "analysis/first_follow.h"
#include "analysis/grammar_checks.h"

namespace {

bool OneLine(const std::string& Text) {
  return !Text.empty() && std::none_of(Text.begin(), Text.end(), [](char C) {
    return static_cast<unsigned char>(C) < 32;
  });
}

bool KnownKind(uint16_t Context) {
  return std::any_of(std::begin(AllFindingKinds), std::end(AllFindingKinds),
                     [Context](TFindingKind K) { return HelpContextOf(K) == Context; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  if (Size > 65520) return -1;
  const std::string Text(reinterpret_cast<const char*>(Data), Size);
  for (uint8_t Style : {0, 1}) {
    TGrammarModel Model;
    std::vector<TDiagnostic> Findings;
    if (!BuildModel("/FUZZ/F.GRM", Text, Style, false, Model)) std::abort();
    if (!CheckGrammar(Model, Findings)) std::abort();
    for (const TDiagnostic& D : Findings) {
      if (!OneLine(D.Message) || !KnownKind(D.HelpContext)) std::abort();
      if (!std::all_of(D.Details.begin(), D.Details.end(), OneLine)) std::abort();
    }
    if (Style == 0) {
      TFirstFollow Sets;
      if (!ComputeFirstFollow(Model, Sets)) std::abort();
    }
  }
  return 0;
}
