// The bound on findings of one sort: 1,000 are made in full; one more turns the rest into
// a single note, placed at the first left out. Fixtures at the bound and just past it.
#include "analysis/finding_bound.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "analysis/grammar_checks.h"

namespace {

std::vector<TDiagnostic> Check(const std::string& Text) {
  TGrammarModel Model;
  std::vector<TDiagnostic> Findings;
  EXPECT_TRUE(BuildModel("T.GRM", Text, 0, false, Model));
  EXPECT_TRUE(CheckGrammar(Model, Findings));
  return Findings;
}

size_t Count(const std::vector<TDiagnostic>& Findings, TFindingKind Kind, TSeverity Severity) {
  return static_cast<size_t>(std::count_if(Findings.begin(), Findings.end(), [&](const TDiagnostic& D) {
    return D.HelpContext == HelpContextOf(Kind) && D.Severity == Severity;
  }));
}

// The note that the bound on findings of Kind was passed, or nullptr.
const TDiagnostic* BoundNote(const std::vector<TDiagnostic>& Findings, TFindingKind Kind) {
  for (const TDiagnostic& D : Findings) {
    if (D.HelpContext == HelpContextOf(Kind) && D.Message.starts_with("more than 1,000 ")) return &D;
  }
  return nullptr;
}

// s = 'A' | 'A' | ... : every alternative after the first is a conflict.
std::string Clashes(size_t Conflicts) {
  std::string Text = "s = 'A'";
  for (size_t I = 0; I < Conflicts; ++I) Text += " | 'A'";
  return Text + " .\r\n";
}

// s = 'X' [ [ 'B1' ] ] [ [ 'B2' ] ] ... : options whose only alternative can match
// nothing, each with a key word of its own, so that none is a conflict.
std::string EmptyOptions(size_t Options) {
  std::string Text = "s = 'X'";
  for (size_t I = 0; I < Options; ++I) Text += " [ [ 'B" + std::to_string(I) + "' ] ]";
  return Text + " .\r\n";
}

TEST(FindingBound, ConflictsPastAThousandAreOneNote) {
  const std::vector<TDiagnostic> AtBound = Check(Clashes(1000));
  EXPECT_EQ(Count(AtBound, TFindingKind::AlternativesConflict, TSeverity::Warning), 1000u);
  EXPECT_EQ(BoundNote(AtBound, TFindingKind::AlternativesConflict), nullptr);

  const std::vector<TDiagnostic> Past = Check(Clashes(1001));
  EXPECT_EQ(Count(Past, TFindingKind::AlternativesConflict, TSeverity::Warning), 1000u);
  const TDiagnostic* Note = BoundNote(Past, TFindingKind::AlternativesConflict);
  ASSERT_NE(Note, nullptr);
  EXPECT_EQ(Note->Message, "more than 1,000 LL(1) conflicts; the first 1,000 found are shown");
  EXPECT_EQ(Note->Severity, TSeverity::Note);
  // At alternative 1,002, the first not shown: "s = 'A'" then " | 'A'" for each.
  EXPECT_EQ(Note->Where.Line, 1u);
  EXPECT_EQ(Note->Where.Col, 5u + 6u * 1001u);
  // The case statement tests A once for each alternative: its repeated labels too.
  EXPECT_EQ(Count(AtBound, TFindingKind::DuplicateCaseLabel, TSeverity::Error), 1000u);
  EXPECT_EQ(BoundNote(AtBound, TFindingKind::DuplicateCaseLabel), nullptr);
  EXPECT_EQ(Count(Past, TFindingKind::DuplicateCaseLabel, TSeverity::Error), 1000u);
  const TDiagnostic* Labels = BoundNote(Past, TFindingKind::DuplicateCaseLabel);
  ASSERT_NE(Labels, nullptr);
  EXPECT_EQ(Labels->Message, "more than 1,000 case labels named twice; the first 1,000 found are shown");
}

TEST(FindingBound, EachSortHasABoundOfItsOwn) {
  const std::vector<TDiagnostic> AtBound = Check(EmptyOptions(1000));
  EXPECT_EQ(Count(AtBound, TFindingKind::DeletableRule, TSeverity::Note), 1000u);
  EXPECT_EQ(BoundNote(AtBound, TFindingKind::DeletableRule), nullptr);
  EXPECT_EQ(Count(AtBound, TFindingKind::AlternativesConflict, TSeverity::Warning), 0u);
  const std::vector<TDiagnostic> Past = Check(EmptyOptions(1001));
  const TDiagnostic* Note = BoundNote(Past, TFindingKind::DeletableRule);
  ASSERT_NE(Note, nullptr);
  EXPECT_EQ(Note->Message, "more than 1,000 rules, options and repetitions that can match "
                           "nothing; the first 1,000 found are shown");
  // The bound note is a finding of the sort, so the notes of that kind are one more.
  EXPECT_EQ(Count(Past, TFindingKind::DeletableRule, TSeverity::Note), 1001u);
}

}  // namespace
