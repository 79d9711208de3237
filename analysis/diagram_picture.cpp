// DrawDiagram: every line and box edge sets the directions it leaves each cell in, single or
// double; the box character of a cell follows from its four directions.
#include "analysis/diagram_picture.h"

#include <algorithm>

namespace {

// A cell's joins: two bits per direction, 0 none, 1 single, 2 double.
enum TSide : int { Up = 0, Down = 2, Left = 4, Right = 6 };

constexpr uint8_t StartTick = 0xC3;    // ├
constexpr uint8_t EndTick = 0xB4;      // ┤
constexpr uint8_t BackArrow = 0x11;    // ◄

int Join(uint8_t Mask, TSide Side) { return (Mask >> Side) & 3; }

// By the directions present (up, down, left, right as bits 1, 2, 4, 8) and the style: single
// lines, double horizontal, double vertical, double both.
constexpr uint8_t BoxChars[16][4] = {
    {0x20, 0x20, 0x20, 0x20},  // none
    {0xB3, 0xB3, 0xBA, 0xBA},  // up
    {0xB3, 0xB3, 0xBA, 0xBA},  // down
    {0xB3, 0xB3, 0xBA, 0xBA},  // up down
    {0xC4, 0xCD, 0xC4, 0xCD},  // left
    {0xD9, 0xBE, 0xBD, 0xBC},  // up left
    {0xBF, 0xB8, 0xB7, 0xBB},  // down left
    {0xB4, 0xB5, 0xB6, 0xB9},  // up down left
    {0xC4, 0xCD, 0xC4, 0xCD},  // right
    {0xC0, 0xD4, 0xD3, 0xC8},  // up right
    {0xDA, 0xD5, 0xD6, 0xC9},  // down right
    {0xC3, 0xC6, 0xC7, 0xCC},  // up down right
    {0xC4, 0xCD, 0xC4, 0xCD},  // left right
    {0xC1, 0xCF, 0xD0, 0xCA},  // up left right
    {0xC2, 0xD1, 0xD2, 0xCB},  // down left right
    {0xC5, 0xD8, 0xD7, 0xCE},  // all four
};

uint8_t CharOfJoins(uint8_t Mask) {
  const int U = Join(Mask, Up), D = Join(Mask, Down), L = Join(Mask, Left), R = Join(Mask, Right);
  const int Present = (U ? 1 : 0) | (D ? 2 : 0) | (L ? 4 : 0) | (R ? 8 : 0);
  const int Style = ((L == 2 || R == 2) ? 1 : 0) | ((U == 2 || D == 2) ? 2 : 0);
  return BoxChars[Present][Style];
}

class TCanvas {
public:
  TCanvas(TDiagramPicture& APicture) : Picture(APicture) {
    const size_t Count = static_cast<size_t>(Picture.Width) * static_cast<size_t>(Picture.Height);
    Joins.assign(Count, 0);
    Picture.Chars.assign(Count, ' ');
    Picture.Cells.assign(Count, TDiagramCell::Blank);
  }

  // Weight 1 single, 2 double; the cell belongs to Owner unless a box took it first.
  void Segment(int X1, int Y1, int X2, int Y2, int Weight, TDiagramCell Owner) {
    for (int Y = Y1; Y <= Y2; ++Y) {
      for (int X = X1; X <= X2; ++X) {
        if (!Inside(X, Y)) continue;
        uint8_t& Mask = Joins[Index(X, Y)];
        if (Y1 == Y2 && X1 != X2) {
          if (X > X1) Mask = static_cast<uint8_t>(Mask | (Weight << Left));
          if (X < X2) Mask = static_cast<uint8_t>(Mask | (Weight << Right));
        }
        if (X1 == X2 && Y1 != Y2) {
          if (Y > Y1) Mask = static_cast<uint8_t>(Mask | (Weight << Up));
          if (Y < Y2) Mask = static_cast<uint8_t>(Mask | (Weight << Down));
        }
        TDiagramCell& Cell = Picture.Cells[Index(X, Y)];
        if (Cell == TDiagramCell::Blank) Cell = Owner;
      }
    }
  }

  void Box(const TDiagramBox& B) {
    const TDiagramCell Owner =
        B.Kind == TDiagramBoxKind::Terminal ? TDiagramCell::Terminal : TDiagramCell::RuleName;
    const int Weight = B.Kind == TDiagramBoxKind::Terminal ? 2 : 1;
    const int X2 = B.X + B.W - 1, Y2 = B.Y + 2;
    for (int Y = B.Y; Y <= Y2; ++Y)
      for (int X = B.X; X <= X2; ++X)
        if (Inside(X, Y)) Picture.Cells[Index(X, Y)] = Owner;
    Segment(B.X, B.Y, X2, B.Y, Weight, Owner);
    Segment(B.X, Y2, X2, Y2, Weight, Owner);
    Segment(B.X, B.Y, B.X, Y2, Weight, Owner);
    Segment(X2, B.Y, X2, Y2, Weight, Owner);
  }

  void Finish(const TDiagram& D) {
    for (size_t I = 0; I < Joins.size(); ++I)
      if (Joins[I] != 0) Picture.Chars[I] = CharOfJoins(Joins[I]);
    for (const TDiagramBox& B : D.Boxes) {
      for (size_t I = 0; I < B.Text.size(); ++I) {
        const int X = B.X + 2 + static_cast<int>(I);
        if (Inside(X, B.Y + 1)) Picture.Chars[Index(X, B.Y + 1)] = static_cast<uint8_t>(B.Text[I]);
      }
    }
    for (const TDiagramMark& M : D.Marks) {
      if (!Inside(M.X, M.Y)) continue;
      Picture.Chars[Index(M.X, M.Y)] = M.Kind == TDiagramMarkKind::Start ? StartTick
                                       : M.Kind == TDiagramMarkKind::End ? EndTick
                                                                         : BackArrow;
      Picture.Cells[Index(M.X, M.Y)] = TDiagramCell::Track;
    }
  }

private:
  bool Inside(int X, int Y) const {
    return X >= 0 && Y >= 0 && X < Picture.Width && Y < Picture.Height;
  }
  size_t Index(int X, int Y) const {
    return static_cast<size_t>(Y) * static_cast<size_t>(Picture.Width) + static_cast<size_t>(X);
  }

  TDiagramPicture& Picture;
  std::vector<uint8_t> Joins;          // per cell, as TSide says
};

}  // namespace

std::string TDiagramPicture::Row(int Y) const {
  const auto Begin = Chars.begin() + static_cast<std::ptrdiff_t>(Index(0, Y));
  return std::string(Begin, Begin + Width);
}

TDiagramPicture DrawDiagram(const TDiagram& Diagram) {
  TDiagramPicture Picture;
  Picture.Width = Diagram.Width;
  Picture.Height = Diagram.Height;
  TCanvas Canvas(Picture);
  for (const TDiagramBox& B : Diagram.Boxes) Canvas.Box(B);
  for (const TDiagramLine& L : Diagram.Lines)
    Canvas.Segment(L.X1, L.Y1, L.X2, L.Y2, 1, TDiagramCell::Track);
  Canvas.Finish(Diagram);
  return Picture;
}
