// TDiagramView: the sheet of diagrams, its drawing cell by cell, and the selection of boxes.
#include "inspectors/diagram_view.h"

#include <algorithm>

#include "analysis/grammar_model.h"
#include "vision/views/draw_buffer.h"
#include "vision/views/keys.h"

namespace {

// Track, rule name, terminal, selected box, rule title: the owner window's frame, scroller
// text, frame icon, scroller selection and active frame colours.
constexpr TPalette CDiagramView{"\x01\x06\x03\x07\x02"};
// Each value is the one-based place of a colour in CDiagramView, so the two lists must keep the
// same order.
constexpr uint16_t TrackColor = 1, RuleNameColor = 2, TerminalColor = 3, SelectedColor = 4,
                   TitleColor = 5;
constexpr int MinLayoutWidth = 24;     // narrower windows scroll rather than wrap further
constexpr int BlankRowsAfter = 1;      // between one rule's diagram and the next name
constexpr int Margin = 1;              // blank columns left of the names and the diagrams

uint16_t ColorOf(TDiagramCell Cell) {
  switch (Cell) {
    case TDiagramCell::Terminal: return TerminalColor;
    case TDiagramCell::RuleName: return RuleNameColor;
    case TDiagramCell::Blank:
    case TDiagramCell::Track: break;
  }
  return TrackColor;
}

// Box and P are both in sheet coordinates. A box is always three rows high: with Y = 5 it takes
// rows 5, 6 and 7, and its right edge is exclusive.
bool Encloses(const TDiagramBox& Box, TPoint P) {
  return P.X >= Box.X && P.X < Box.X + Box.W && P.Y >= Box.Y && P.Y < Box.Y + 3;
}

}  // namespace

TDiagramView::TDiagramView(const TRect& Bounds, TScrollBar* AHScrollBar, TScrollBar* AVScrollBar)
    : TScroller(Bounds, AHScrollBar, AVScrollBar) {
  GrowMode = gfGrowHiX | gfGrowHiY;
}

const TPalette* TDiagramView::GetPalette() const { return &CDiagramView; }

void TDiagramView::Show(std::shared_ptr<const TGrammarModel> AModel,
                        std::vector<const TGrammarNode*> ARules) {
  // The selection is kept by place: the same rule, the same box of it.
  const TDiagramBox* Old = Selected();
  // Copied out now, because Old points into Boxes, which Layout clears. {-1, -1} stands for no
  // selection.
  const TPoint OldPlace = Old != nullptr ? TPoint{Old->X, Old->Y} : TPoint{-1, -1};
  Model = std::move(AModel);
  Rules = std::move(ARules);
  Layout();
  // An index equal to Boxes.size() means that nothing is selected; Selected then gives nullptr.
  Current = Boxes.size();
  for (size_t I = 0; I < Boxes.size(); ++I)
    if (Boxes[I].X == OldPlace.X && Boxes[I].Y == OldPlace.Y) Current = I;
  if (Current == Boxes.size() && !Boxes.empty()) Current = 0;
  DrawView();
}

// Stacks the rules in one sheet, each as a name row, its picture and a blank row. A first diagram
// 5 rows high has its name at row 0, its picture in rows 1 to 5, and the next rule's Top at 1 + 5
// + 1 = 7.
void TDiagramView::Layout() {
  LaidOutWidth = Size.X;
  const int Width = std::max(MinLayoutWidth, Size.X - 2 * Margin);
  Sheet.clear();
  Boxes.clear();
  int Top = 0, Widest = 0;
  for (const TGrammarNode* Rule : Rules) {
    TPlaced Placed;
    Placed.Top = Top;
    Placed.Diagram = LayoutRule(*Rule, Width);
    Placed.Picture = DrawDiagram(Placed.Diagram);
    for (TDiagramBox Box : Placed.Diagram.Boxes) {
      // From the diagram's own coordinates to the sheet's: past the margin and below the name row.
      // Only this copy moves; Placed.Diagram keeps its own places.
      Box.X += Margin;
      Box.Y += Top + 1;
      Boxes.push_back(std::move(Box));
    }
    Widest = std::max({Widest, Margin + Placed.Diagram.Width,
                       Margin + static_cast<int>(Rule->Name.size())});
    Top += 1 + Placed.Diagram.Height + BlankRowsAfter;
    Sheet.push_back(std::move(Placed));
  }
  SetLimit(Widest, Top);
}

void TDiagramView::ChangeBounds(const TRect& Bounds) {
  // Layout reads Size, so the new bounds must be set before it runs.
  SetBounds(Bounds);
  if (Size.X != LaidOutWidth && !Rules.empty()) {
    // The top rule and the selected node are read before Layout rebuilds Sheet and Boxes.
    // Rewrapping moves boxes, so here the selection is found again by node, not by place as in
    // Show.
    const size_t Top = TopRule();
    const TDiagramBox* Old = Selected();
    const TGrammarNode* OldNode = Old != nullptr ? Old->Node : nullptr;
    Layout();
    Current = Boxes.size();
    for (size_t I = 0; I < Boxes.size(); ++I)
      if (Boxes[I].Node == OldNode) Current = I;
    ScrollToRule(Top);
  }
  TScroller::ChangeBounds(Bounds);
}

void TDiagramView::ScrollToRule(size_t Index) {
  if (Index < Sheet.size()) ScrollTo(Delta.X, Sheet[Index].Top);
}

// The last rule that starts at or above the first visible row, or 0 for an empty sheet. With Tops
// 0, 7 and 15 and Delta.Y = 9 it gives 1.
size_t TDiagramView::TopRule() const {
  size_t Index = 0;
  for (size_t I = 0; I < Sheet.size(); ++I)
    if (Sheet[I].Top <= Delta.Y) Index = I;
  return Index;
}

const TDiagramBox* TDiagramView::Selected() const {
  return Current < Boxes.size() ? &Boxes[Current] : nullptr;
}

// Place is in sheet coordinates; the result is Boxes.size() when no box is there.
size_t TDiagramView::BoxAt(TPoint Place) const {
  for (size_t I = 0; I < Boxes.size(); ++I)
    if (Encloses(Boxes[I], Place)) return I;
  return Boxes.size();
}

void TDiagramView::Select(size_t Index) {
  if (Index >= Boxes.size()) return;
  Current = Index;
  const TDiagramBox& Box = Boxes[Index];
  TPoint To = Delta;
  // Scrolls only when the box is not wholly in view, leaving up to two columns before it: a box at
  // X = 50 outside the view gives To.X = 48.
  if (Box.X < To.X || Box.X + Box.W > To.X + Size.X) To.X = std::max(0, Box.X - 2);
  if (Box.Y < To.Y) To.Y = Box.Y;
  // Brings the box's last row to the bottom of the view: Box.Y = 20 with Size.Y = 10 gives To.Y =
  // 13, so rows 13 to 22 show.
  if (Box.Y + 3 > To.Y + Size.Y) To.Y = Box.Y + 3 - Size.Y;
  ScrollTo(To.X, To.Y);
  DrawView();
}

// ---- drawing -------------------------------------------------------------------------------

void TDiagramView::Draw() {
  // Slot 0 is a filler, so that the one-based colour constants index the array directly.
  const uint8_t Colors[] = {0, static_cast<uint8_t>(GetColor(TrackColor)),
                            static_cast<uint8_t>(GetColor(RuleNameColor)),
                            static_cast<uint8_t>(GetColor(TerminalColor)),
                            static_cast<uint8_t>(GetColor(SelectedColor)),
                            static_cast<uint8_t>(GetColor(TitleColor))};
  const TDiagramBox* Chosen = Selected();
  // Rows are drawn downwards, so Rule only moves forward and the sheet is passed over once per
  // drawing.
  size_t Rule = 0;
  for (int Y = 0; Y < Size.Y; ++Y) {
    TDrawBuffer Line;
    Line.moveChar(0, ' ', Colors[TrackColor], Size.X);
    const int Row = Delta.Y + Y;
    while (Rule + 1 < Sheet.size() && Sheet[Rule + 1].Top <= Row) ++Rule;
    if (Rule < Sheet.size() && Row >= Sheet[Rule].Top) {
      const TPlaced& Placed = Sheet[Rule];
      // -1 on the name row, 0 on the picture's first row; the blank row after the picture equals
      // its Height and stays empty.
      const int PictureRow = Row - Placed.Top - 1;
      if (PictureRow < 0) {
        const std::string_view Name = Rules[Rule]->Name;
        // Characters of the name scrolled off to the left: Delta.X = 4 skips 3 and starts at
        // column 0, while Delta.X = 0 skips none and starts at column 1.
        const int Skip = std::max(0, Delta.X - Margin);
        if (Skip < static_cast<int>(Name.size()))
          Line.moveStr(std::max(0, Margin - Delta.X), Name.substr(static_cast<size_t>(Skip)),
                       Colors[TitleColor]);
      } else if (PictureRow < Placed.Picture.Height) {
        // Starting past any visible margin keeps PictureX from going negative.
        for (int X = std::max(0, Margin - Delta.X);
             X < Size.X && Delta.X + X - Margin < Placed.Picture.Width; ++X) {
          const int SheetX = Delta.X + X, PictureX = SheetX - Margin;
          uint16_t Color = ColorOf(Placed.Picture.CellAt(PictureX, PictureRow));
          if (Chosen != nullptr && Encloses(*Chosen, {SheetX, Row})) Color = SelectedColor;
          Line.moveChar(X, static_cast<char>(Placed.Picture.CharAt(PictureX, PictureRow)),
                        Colors[Color], 1);
        }
      }
    }
    WriteLine(0, Y, Size.X, 1, Line);
  }
}

// ---- events --------------------------------------------------------------------------------

void TDiagramView::HandleEvent(TEvent& Event) {
  TScroller::HandleEvent(Event);
  if (Event.What == evMouseDown) {
    const TPoint Local = MakeLocal(Event.Where);
    // Adding Delta turns the view's coordinates into the sheet's, which BoxAt expects.
    const size_t Hit = BoxAt({Local.X + Delta.X, Local.Y + Delta.Y});
    if (Hit < Boxes.size()) {
      Select(Hit);
      if (Event.Double && OnChoose) OnChoose(TDiagramBox(Boxes[Hit]));  // Show may replace Boxes
    }
    ClearEvent(Event);
  } else if (Event.What == evKeyDown) {
    switch (Event.KeyCode) {
      case kbTab:
        if (!Boxes.empty()) Select((Current + 1) % Boxes.size());
        break;
      case kbShiftTab:
        // Adding the size before subtracting 1 keeps the unsigned index from wrapping below zero:
        // from box 0 of 5 it gives 4.
        if (!Boxes.empty()) Select((Current + Boxes.size() - 1) % Boxes.size());
        break;
      case kbEnter:
        if (const TDiagramBox* Box = Selected(); Box != nullptr && OnChoose) OnChoose(TDiagramBox(*Box));
        break;
      default:
        // Returns before ClearEvent, so a key not used here stays available to other handlers.
        return;
    }
    ClearEvent(Event);
  }
}
