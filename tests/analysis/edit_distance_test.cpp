// The bit-vector edit distance against the distance table filled cell by cell: random
// names over small alphabets (where matches, swaps and repeats are common), names about
// the width of one machine word (64, 65) and the longest name (80), and the limit.
#include "analysis/edit_distance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

// Insertions, deletions, replacements and swaps of neighbours, by the full table.
size_t TableDistance(const std::string& A, const std::string& B) {
  std::vector<std::vector<size_t>> D(A.size() + 1, std::vector<size_t>(B.size() + 1));
  for (size_t I = 0; I <= A.size(); ++I) D[I][0] = I;
  for (size_t J = 0; J <= B.size(); ++J) D[0][J] = J;
  for (size_t I = 1; I <= A.size(); ++I) {
    for (size_t J = 1; J <= B.size(); ++J) {
      D[I][J] = std::min({D[I - 1][J] + 1, D[I][J - 1] + 1,
                          D[I - 1][J - 1] + (A[I - 1] == B[J - 1] ? 0 : 1)});
      if (I > 1 && J > 1 && A[I - 1] == B[J - 2] && A[I - 2] == B[J - 1]) {
        D[I][J] = std::min(D[I][J], D[I - 2][J - 2] + 1);
      }
    }
  }
  return D[A.size()][B.size()];
}

std::string RandomName(std::mt19937& Random, size_t Length, char Letters) {
  std::string Name;
  for (size_t I = 0; I < Length; ++I) Name += static_cast<char>('a' + Random() % Letters);
  return Name;
}

TEST(EditDistance, AgreesWithTheFullTable) {
  std::mt19937 Random(7);
  for (const size_t Longest : {9u, 66u, 80u}) {
    for (int Case = 0; Case < 600; ++Case) {
      const char Letters = static_cast<char>(2 + Case % 3);
      const std::string A = RandomName(Random, Random() % (Longest + 1), Letters);
      const std::string B = RandomName(Random, Random() % (Longest + 1), Letters);
      EXPECT_EQ(TEditDistance(A).To(B, 200), TableDistance(A, B)) << A << " / " << B;
    }
  }
}

TEST(EditDistance, CountsEachKindOfEditAtTheEdgesOfAWord) {
  struct TCase {
    std::string From, To;
    size_t Edits;
  };
  const std::string A63(63, 'a'), A64(64, 'a'), A65(65, 'a'), A80(80, 'a');
  const TCase Cases[] = {
      {"", "", 0},           {"", "abc", 3},        {"abc", "", 3},
      {"expression", "expresion", 1}, {"term", "tetm", 1}, {"factor", "fatcor", 1},
      {"ab", "ba", 1},       {"abc", "ca", 3},      {A63 + "x", A63 + "y", 1},
      {A64, A63 + "ba", 1},  {A63 + "ba", A63 + "ab", 1}, {A64 + "b", A64 + "c", 1},
      {A65, A64, 1},         {A80, A80, 0},         {A80, A80.substr(0, 79) + "b", 1},
      {A80, std::string(80, 'b'), 80},
  };
  for (const TCase& Case : Cases) {
    EXPECT_EQ(TEditDistance(Case.From).To(Case.To, 100), Case.Edits) << Case.From << " / " << Case.To;
    EXPECT_EQ(TEditDistance(Case.To).To(Case.From, 100), Case.Edits) << Case.To << " / " << Case.From;
  }
}

TEST(EditDistance, StopsAtTheLimit) {
  const TEditDistance From("abcdef");
  EXPECT_EQ(From.To("abcdef", 0), 0u);
  EXPECT_EQ(From.To("abcdex", 0), 1u);   // past a limit of 0: Limit + 1
  EXPECT_EQ(From.To("abcdex", 1), 1u);
  EXPECT_EQ(From.To("xyz", 2), 3u);      // lengths 3 apart: over the limit at once
  EXPECT_EQ(From.To("uvwxyz", 4), 5u);   // six edits, given as Limit + 1
  EXPECT_EQ(TEditDistance(std::string(129, 'a')).To(std::string(129, 'a'), 5), 6u);
}

}  // namespace
