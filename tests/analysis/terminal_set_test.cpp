// Terminal sets: members about the edges of a word (63, 64, 65, 127, 128), the algebra
// against a plain std::set, and copies that share their words until one of them changes.
#include "analysis/terminal_set.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

TTerminalSet Of(std::initializer_list<int> Members) {
  TTerminalSet S;
  for (int T : Members) S.Add(T);
  return S;
}

std::vector<int> Sorted(const std::set<int>& S) { return {S.begin(), S.end()}; }

TEST(TerminalSet, AgreesWithAPlainSetAboutTheEdgesOfAWord) {
  std::mt19937 Random(3);
  const int Edges[] = {0, 1, 62, 63, 64, 65, 126, 127, 128, 129, 200};
  for (int Case = 0; Case < 300; ++Case) {
    std::set<int> A, B;
    TTerminalSet X, Y;
    for (int I = 0; I < 6; ++I) {
      const int TA = Edges[Random() % std::size(Edges)], TB = Edges[Random() % std::size(Edges)];
      A.insert(TA);
      X.Add(TA);
      if (Case % 3 != 0) {  // a third of the cases leave B empty
        B.insert(TB);
        Y.Add(TB);
      }
    }
    std::set<int> Both, Only, All = A;
    for (int T : A) (B.contains(T) ? Both : Only).insert(T);
    All.insert(B.begin(), B.end());
    EXPECT_EQ(X.Members(), Sorted(A));
    EXPECT_EQ(X.Size(), static_cast<int>(A.size()));
    EXPECT_EQ(X.First(), *A.begin());
    EXPECT_EQ(X.Intersection(Y).Members(), Sorted(Both));
    EXPECT_EQ(X.Intersects(Y), !Both.empty());
    EXPECT_EQ(X.Without(Y).Members(), Sorted(Only));
    const std::vector<int> InOrder = Sorted(A);
    EXPECT_EQ(X.Members(2), std::vector<int>(InOrder.begin(), InOrder.begin() + std::min<std::ptrdiff_t>(2, std::ssize(InOrder))));
    TTerminalSet Z = X;
    EXPECT_EQ(Z.AddAll(Y), All.size() > A.size());
    EXPECT_EQ(Z.Members(), Sorted(All));
    EXPECT_FALSE(Z.AddAll(Y));  // nothing more to add
  }
}

TEST(TerminalSet, CopiesAndTakenSetsChangeApart) {
  TTerminalSet A = Of({1, 64});
  TTerminalSet B = A;                  // shares A's words
  B.Add(65);
  EXPECT_EQ(A.Members(), (std::vector<int>{1, 64}));
  EXPECT_EQ(B.Members(), (std::vector<int>{1, 64, 65}));
  TTerminalSet Taken;
  EXPECT_TRUE(Taken.AddAll(A));        // an empty set takes A's words
  A.Add(127);
  EXPECT_EQ(Taken.Members(), (std::vector<int>{1, 64}));
  Taken.Add(0);
  EXPECT_EQ(A.Members(), (std::vector<int>{1, 64, 127}));
  EXPECT_FALSE(B.AddAll(B));
  EXPECT_FALSE(TTerminalSet().AddAll(TTerminalSet()));
  EXPECT_TRUE(TTerminalSet().Empty());
  EXPECT_TRUE(TTerminalSet().Intersection(A).Empty());
  EXPECT_EQ(TTerminalSet().First(), -1);
  EXPECT_TRUE(Of({64}) == Of({64}));
  EXPECT_FALSE(Of({64}) == Of({63}));
  EXPECT_TRUE(A.Without(A).Empty() && A.Without(A) == TTerminalSet());
}

}  // namespace
