// veldorc --check: reads the grammar file, runs every check on it and prints each finding
// in the one form of FormatDiagnostic.
#include "tools/veldorc/check_mode.h"

#include <algorithm>
#include <iostream>

#include "analysis/finding.h"
#include "analysis/grammar_checks.h"
#include "tools/veldorc/grammar_file.h"

namespace {

constexpr size_t WriteBlock = 64 * 1024;  // bytes of findings written at once

}  // namespace

int CheckMode(const std::string& Path, uint8_t Style, bool Werror) {
  TGrammarFile Grammar(Path);
  if (const int Status = LoadGrammarFile(Grammar); Status != ExitDone) return Status;
  TGrammarModel Model;
  std::vector<TDiagnostic> Findings;
  if (!BuildModel(Path, Grammar.GrammarText().Contents(), Style, false, Model) ||
      !CheckGrammar(Model, Findings)) {
    return FileTrouble(Path, "not enough memory to check the grammar");
  }
  const std::string Shown = Printable(Path);  // a line feed in the name stays on its line
  // Written a block at a time: thousands of findings are not thousands of writes.
  std::string Block;
  for (const TDiagnostic& D : Findings) {
    Block += FormatDiagnostic(Shown, D);
    if (Block.size() >= WriteBlock) {
      std::cerr << Block;
      Block.clear();
    }
  }
  std::cerr << Block;
  if (HasError(Findings)) return ExitGenError;
  const bool Warned = std::any_of(Findings.begin(), Findings.end(), [](const TDiagnostic& D) {
    return D.Severity == TSeverity::Warning;
  });
  return Werror && Warned ? ExitGenError : ExitDone;
}
