// MakeReport: what Make shows once the compiler is done, from the record the bundled
// interpreter kept: one line per compiler message (a message in NAME.PAS with that code
// line as its detail), under it the rule whose procedure holds its line and the rule's
// place in the grammar, and the result.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "grammar/grammar_node.h"
#include "inspectors/messages_window.h"
#include "tools/command/compiler_messages.h"

struct TMakeRun {
  std::string PasPath;                 // full name of the file compiled
  std::string PasCode;                 // its text after the run
  std::string GrammarPath;             // full name of the grammar it was generated from
  const TGrammarTree* Tree = nullptr;  // the generation's tree, for the places of its rules
  std::string Written;                 // the file the compiler made ("EXPR", "EXPR.ppu"), or ""
  bool ShortNames = true;              // the file lies in the current directory: name it alone
  uint32_t Grammar = 0;                // serial number of the grammar window made
};

// "in the code of rule term, EXPR.GRM:15:8"
std::string RuleLineText(const std::string& Rule, const std::string& Grammar, TSourcePos Where);
// "EXPR.PAS compiled: EXPR written, 0 errors, 2 warnings", "EXPR.PAS not compiled: 1 error".
std::string MakeResultText(const TCompileRecord& Record, const TMakeRun& Run);
// The lines, the result last; the rule lines and the result are plain lines.
std::vector<TMessageEntry> MakeReport(const TCompileRecord& Record, const TMakeRun& Run);
