// The diagram layout over many generated rules and widths: boxes apart and inside the
// drawing, no track through a box, sequences wrapped within the width, and the drawing one
// connected railroad from the start tick through every box to the end tick.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "analysis/diagram_layout.h"
#include "analysis/diagram_picture.h"
#include "analysis/grammar_model.h"

namespace {

// Up, down, left, right as bits 1, 2, 4, 8: how a drawn character joins its neighbours.
const std::map<uint8_t, int>& Joins() {
  static const std::map<uint8_t, int> Table = [] {
    std::map<uint8_t, int> T;
    const std::pair<const char*, int> Groups[] = {
        {"\xB3\xBA", 3},      {"\xC4\xCD", 12},     {"\xDA\xC9\xD6\xD5", 10},
        {"\xBF\xBB\xB7\xB8", 6}, {"\xC0\xC8\xD3\xD4", 9}, {"\xD9\xBC\xBD\xBE", 5},
        {"\xC3\xCC\xC7\xC6", 11}, {"\xB4\xB9\xB6\xB5", 7}, {"\xC2\xCB\xD2\xD1", 14},
        {"\xC1\xCA\xD0\xCF", 13}, {"\xC5\xCE\xD7\xD8", 15}, {"\x11", 12}};
    for (const auto& [Chars, Bits] : Groups)
      for (const char* C = Chars; *C != '\0'; ++C) T[static_cast<uint8_t>(*C)] = Bits;
    return T;
  }();
  return Table;
}

int JoinsOf(const TDiagramPicture& P, int X, int Y) {
  if (X < 0 || Y < 0 || X >= P.Width || Y >= P.Height) return 0;
  const auto Found = Joins().find(P.CharAt(X, Y));
  return Found == Joins().end() ? 0 : Found->second;
}

// Cells reached from (X, Y) along joins that both neighbours agree on.
std::vector<bool> Reached(const TDiagramPicture& P, int X, int Y) {
  std::vector<bool> Seen(static_cast<size_t>(P.Width * P.Height), false);
  std::vector<std::pair<int, int>> Todo{{X, Y}};
  const int DX[] = {0, 0, -1, 1}, DY[] = {-1, 1, 0, 0}, Back[] = {2, 1, 8, 4};
  while (!Todo.empty()) {
    auto [CX, CY] = Todo.back();
    Todo.pop_back();
    if (Seen[static_cast<size_t>(CY * P.Width + CX)]) continue;
    Seen[static_cast<size_t>(CY * P.Width + CX)] = true;
    const int Here = JoinsOf(P, CX, CY);
    for (int D = 0; D < 4; ++D) {
      const int NX = CX + DX[D], NY = CY + DY[D];
      if ((Here & (1 << D)) && (JoinsOf(P, NX, NY) & Back[D])) Todo.push_back({NX, NY});
    }
  }
  return Seen;
}

// A random rule body of terminals, rule names and nested groups.
std::string Body(std::mt19937& Random, int Depth) {
  std::string Text;
  const int Alternatives = 1 + static_cast<int>(Random() % (Depth == 0 ? 3 : 2));
  for (int A = 0; A < Alternatives; ++A) {
    if (A > 0) Text += " |";
    const int Elements = 1 + static_cast<int>(Random() % 7);
    for (int E = 0; E < Elements; ++E) {
      const unsigned Kind = Random() % 6;
      if (Kind < 2) {
        Text += " 'T" + std::string(1 + Random() % 6, 'x') + "'";
      } else if (Kind < 4) {
        Text += " " + std::string(1 + Random() % 8, 'r');
      } else if (Depth < 2) {
        const bool Option = Kind == 4;
        Text += Option ? " [" : " {";
        Text += Body(Random, Depth + 1);
        Text += Option ? " ]" : " }";
      } else {
        Text += " Kw";
      }
    }
  }
  return Text;
}

bool Overlap(const TDiagramBox& A, const TDiagramBox& B) {
  return A.X < B.X + B.W && B.X < A.X + A.W && A.Y < B.Y + 3 && B.Y < A.Y + 3;
}

TEST(DiagramLayout, GeneratedRulesDrawAsOneConnectedTrackWithinTheirWidth) {
  std::mt19937 Random(20261225);
  for (int Case = 0; Case < 150; ++Case) {
    const std::string Text = "rule =" + Body(Random, 0) + " .\r\n";
    TGrammarModel Model;
    ASSERT_TRUE(BuildModel("G.GRM", Text, 0, false, Model));
    ASSERT_NE(Model.Outcome, TModelOutcome::TreeError) << Text << Model.ErrorMsg;
    const int Unwrapped = LayoutRule(*Model.FirstRule(), 100000).Width;
    for (const int MaxWidth : {40, 78, 300}) {
      const TDiagram D = LayoutRule(*Model.FirstRule(), MaxWidth);
      SCOPED_TRACE(Text + " at width " + std::to_string(MaxWidth));
      // Each group takes its junctions' columns from the width it passes on, so at 40 the
      // deepest nestings keep a few columns more; from 78 on everything generated fits.
      if (MaxWidth >= 78) {
        EXPECT_LE(D.Width, MaxWidth) << "narrow boxes wrap within the width";
      }
      EXPECT_LE(D.Width, std::max(MaxWidth, Unwrapped)) << "wrapping never widens";
      for (size_t I = 0; I < D.Boxes.size(); ++I) {
        const TDiagramBox& B = D.Boxes[I];
        EXPECT_TRUE(B.X >= 0 && B.Y >= 0 && B.X + B.W <= D.Width && B.Y + 3 <= D.Height);
        for (size_t J = I + 1; J < D.Boxes.size(); ++J) EXPECT_FALSE(Overlap(B, D.Boxes[J]));
        for (const TDiagramLine& L : D.Lines) {
          // A line may end on a box's side, on its middle row, and nowhere else in the box.
          for (int Y = L.Y1; Y <= L.Y2; ++Y)
            for (int X = L.X1; X <= L.X2; ++X) {
              const bool InBox = X >= B.X && X < B.X + B.W && Y >= B.Y && Y < B.Y + 3;
              const bool OnSide = Y == B.Y + 1 && (X == B.X || X == B.X + B.W - 1);
              EXPECT_FALSE(InBox && !OnSide) << "a line through the box " << B.Text;
            }
        }
      }
      const TDiagramPicture P = DrawDiagram(D);
      ASSERT_EQ(D.Marks.front().Kind, TDiagramMarkKind::Start);
      const TDiagramMark& End = D.Marks.back();
      ASSERT_EQ(End.Kind, TDiagramMarkKind::End);
      const std::vector<bool> Seen = Reached(P, D.Marks.front().X, D.Marks.front().Y);
      EXPECT_TRUE(Seen[static_cast<size_t>(End.Y * P.Width + End.X)]) << "start to end";
      for (const TDiagramBox& B : D.Boxes)
        EXPECT_TRUE(Seen[static_cast<size_t>(B.Y * P.Width + B.X)]) << "reached: " << B.Text;
    }
  }
}

TEST(DiagramLayout, BoxesFollowTheTextsOrderAndKnowTheirKindAndNode) {
  TGrammarModel Model;
  ASSERT_TRUE(BuildModel("G.GRM", "a = 'x' { b | Kw } [ 'y' } .\r\nb = 'z' .\r\n", 0, false, Model));
  const TDiagram D = LayoutRule(*Model.FirstRule(), 78);
  std::vector<std::string> Texts;
  for (const TDiagramBox& B : D.Boxes) {
    Texts.push_back(B.Text);
    ASSERT_NE(B.Node, nullptr);
    EXPECT_EQ(B.Node->Name, B.Text);
    EXPECT_EQ(B.Kind == TDiagramBoxKind::Terminal, B.Node->IsTerminal) << B.Text;
  }
  EXPECT_EQ(Texts, (std::vector<std::string>{"x", "b", "Kw", "y"}));
  EXPECT_EQ(D.Boxes[1].Kind, TDiagramBoxKind::RuleName);
  EXPECT_EQ(D.Rule, Model.FirstRule());
}

// A group that says the same as a simpler one draws as that one: no second empty way.
TEST(DiagramLayout, AnOptionRightInsideAnOptionDrawsAsOne) {
  const auto Picture = [](const std::string& Body) {
    TGrammarModel Model;
    EXPECT_TRUE(BuildModel("G.GRM", "a = " + Body + " .\r\n", 0, false, Model));
    const TDiagramPicture P = DrawDiagram(LayoutRule(*Model.FirstRule(), 78));
    std::string Rows;
    for (int Y = 0; Y < P.Height; ++Y) Rows += P.Row(Y) + "\n";
    return Rows;
  };
  const std::pair<const char*, const char*> Same[] = {
      {"[ [ 'x' ] ]", "[ 'x' ]"},
      {"[ [ [ 'x' ] ] ] 'y'", "[ 'x' ] 'y'"},
      {"[ [ 'x' | 'z' ] ]", "[ 'x' | 'z' ]"},
  };
  for (const auto& [Nested, Plain] : Same) EXPECT_EQ(Picture(Nested), Picture(Plain)) << Nested;
  EXPECT_NE(Picture("[ [ 'x' ] 'y' ]"), Picture("[ 'x' 'y' ]")) << "a sequence keeps its option";
}

}  // namespace

// At the limits of the width: a rule exactly as wide as the width asked for stays on one
// track and one column narrower wraps; a wrapped sequence's track takes every item that
// fits, so some width is filled exactly, and none is passed.
TEST(DiagramLayout, TracksExactlyAsWideAsTheWidthAreKeptWhole) {
  for (const char* Text : {"a = 'xx' 'yyy' 'z' 'xx' 'yyy' 'z' 'xx' 'yyy' 'z' 'w' .\r\n",
                           "a = 'x' b 'ccc' [ 'd' ] 'eeeeee' b 'x' b 'ccc' 'x' .\r\nb = 'q' .\r\n"}) {
    SCOPED_TRACE(Text);
    TGrammarModel Model;
    ASSERT_TRUE(ParseModel("G.GRM", Text, Model));
    const TDiagram Whole = LayoutRule(*Model.FirstRule(), 100000);
    const TDiagram Exact = LayoutRule(*Model.FirstRule(), Whole.Width);
    EXPECT_EQ(Exact.Width, Whole.Width);
    EXPECT_EQ(Exact.Height, Whole.Height) << "one track";
    EXPECT_GT(LayoutRule(*Model.FirstRule(), Whole.Width - 1).Height, Whole.Height);
    int Filled = 0;
    for (int Width = 20; Width < Whole.Width; ++Width) {
      const TDiagram D = LayoutRule(*Model.FirstRule(), Width);
      EXPECT_LE(D.Width, Width) << "at " << Width;
      Filled += D.Width == Width;
    }
    EXPECT_GT(Filled, 0) << "a track as wide as the wrap width";
  }
}
