// TFindingBound: the most findings of one sort that a check makes. A grammar of 64 KB can
// hold tens of thousands of conflicts, whose examples and text would take seconds and
// tens of megabytes; past the bound the check says so once and makes no more.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "analysis/finding.h"

inline constexpr size_t MaxFindingsOfSort = 1000;

class TFindingBound {
public:
  // Sort names the findings in the plural: "LL(1) conflicts".
  TFindingBound(TFindingKind AKind, std::string ASort) : Kind(AKind), Sort(std::move(ASort)) {}

  // Whether one more finding may be made; the first time past the bound, adds the note
  // that says so, at Where, the place of the first finding left out.
  bool Admit(std::vector<TDiagnostic>& Out, TSourcePos Where) {
    if (Made < MaxFindingsOfSort) {
      ++Made;
      return true;
    }
    if (Made == MaxFindingsOfSort) {
      ++Made;
      TDiagnostic& D = AddFinding(Out, Kind, TSeverity::Note, Where,
                                  "more than 1,000 " + Sort + "; the first 1,000 found are shown");
      D.Details.push_back("the check stops here: fix those, and check again for the rest");
    }
    return false;
  }

  // Whether the bound was passed: nothing more is made.
  bool Past() const { return Made > MaxFindingsOfSort; }

private:
  TFindingKind Kind;                   // the help page of the note
  std::string Sort;
  size_t Made = 0;                     // findings admitted, and one more once the note is made
};
