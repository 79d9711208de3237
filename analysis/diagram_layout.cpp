// LayoutRule: the rule's tree read into parts (boxes, sequences, choices, loops), each part
// measured for the width it may take, then placed on the grid with its track lines.
#include "analysis/diagram_layout.h"

#include <algorithm>

namespace {

constexpr int Gap = 2;                 // track columns between two elements of a sequence
constexpr int WrapIndent = 2;          // a wrapped sequence's tracks start this far right
constexpr int WrapMargin = WrapIndent + 2;  // and a track column and the turn down after them
constexpr int ChoiceMargin = 4;        // junction and lead-in on each side of the alternatives
constexpr int LoopMargin = 8;          // bypass and loop junctions on each side of the body
constexpr int RuleMargin = 4;          // the start and end marks and their lead-ins
constexpr int MaxDepth = 200;          // groups nested deeper are drawn as one box
constexpr char Unprintable = '\xFA';   // a control character inside a quoted text: "·"
constexpr const char* TooDeepText = "...";

enum class TPartKind : uint8_t { Box, Sequence, Choice, Loop, Empty };

struct TPart {
  TPartKind Kind = TPartKind::Empty;
  const TGrammarNode* Node = nullptr;  // Box: the symbol
  std::vector<TPart> Items;            // Sequence: elements; Choice: alternatives; Loop: the body
  // Measured for the width given, then read when placing:
  int W = 0;                           // columns
  int Up = 0;                          // rows above the entry row
  int Down = 0;                        // rows below it
  int ExitY = 0;                       // the exit row, below the entry row
  std::vector<size_t> Breaks;          // Sequence: first item of each further track
};

bool IsOpening(const TGrammarNode* N) { return N->IsMeta && (N->Name == "[" || N->Name == "{"); }
bool IsClosing(const TGrammarNode* N) { return N->IsMeta && (N->Name == "]" || N->Name == "}"); }

TPart BoxPart(const TGrammarNode* Node) {
  TPart P;
  P.Kind = TPartKind::Box;
  P.Node = Node;
  return P;
}

// ---- reading the tree ----------------------------------------------------------------------

TPart ReadAlternatives(const TGrammarNode* First, const TGrammarNode*& Closing, int Depth);

// [ Group ]: the group's alternatives and an empty bypass after them; a group that is an
// option itself, [ [ x ] ], has its bypass already.
TPart Optional(TPart Group) {
  TPart Choice;
  Choice.Kind = TPartKind::Choice;
  if (Group.Kind == TPartKind::Choice) {
    Choice.Items = std::move(Group.Items);
  } else {
    Choice.Items.push_back(std::move(Group));
  }
  if (Choice.Items.back().Kind != TPartKind::Empty) Choice.Items.emplace_back();
  return Choice;
}

TPart Repeated(TPart Group) {
  TPart Loop;
  Loop.Kind = TPartKind::Loop;
  Loop.Items.push_back(std::move(Group));
  return Loop;
}

// One alternative, from its first node along Child up to the closing bracket of its group
// (given back in Closing) or the end. A group lies inline: its opening node, its alternatives,
// its closing node, whose Child goes on with this alternative.
TPart ReadSequence(const TGrammarNode* First, const TGrammarNode*& Closing, int Depth) {
  TPart Seq;
  Seq.Kind = TPartKind::Sequence;
  const TGrammarNode* N = First;
  while (N != nullptr && !IsClosing(N)) {
    if (!IsOpening(N)) {
      Seq.Items.push_back(BoxPart(N));
      N = N->Child;
      continue;
    }
    const TGrammarNode* Close = nullptr;
    if (Depth >= MaxDepth) {
      Seq.Items.push_back(BoxPart(N));
      // The group is skipped over along the path its closing node lies on.
      int Open = 1;
      for (Close = N->Child; Close != nullptr; Close = Close->Child) {
        if (IsOpening(Close)) ++Open;
        if (IsClosing(Close) && --Open == 0) break;
      }
    } else {
      TPart Group = ReadAlternatives(N->Child, Close, Depth + 1);
      Seq.Items.push_back(N->Name == "[" ? Optional(std::move(Group))
                                         : Repeated(std::move(Group)));
    }
    N = Close != nullptr ? Close->Child : nullptr;
  }
  Closing = N;
  if (Seq.Items.size() == 1) return std::move(Seq.Items.front());
  return Seq;
}

// The alternatives from First on: the first leads to the group's closing node, each further
// one hangs from the Alternative link of the first node of the one before it.
TPart ReadAlternatives(const TGrammarNode* First, const TGrammarNode*& Closing, int Depth) {
  Closing = nullptr;
  if (First == nullptr) return TPart{};
  TPart Choice;
  Choice.Kind = TPartKind::Choice;
  Choice.Items.push_back(ReadSequence(First, Closing, Depth));
  for (const TGrammarNode* Alt = First->Alternative; Alt != nullptr; Alt = Alt->Alternative) {
    const TGrammarNode* Ignored = nullptr;
    Choice.Items.push_back(ReadSequence(Alt, Ignored, Depth));
  }
  if (Choice.Items.size() == 1) return std::move(Choice.Items.front());
  return Choice;
}

// ---- measuring -----------------------------------------------------------------------------

std::string BoxText(const TGrammarNode& Node) {
  if (IsOpening(&Node)) return TooDeepText;
  std::string Text(Node.Name);
  for (char& C : Text)
    if (static_cast<unsigned char>(C) < ' ') C = Unprintable;
  return Text;
}

struct TTrack {                        // items [From, To) of a sequence on one track
  int W = 0, Up = 0, Down = 0, ExitY = 0;
};

TTrack MeasureTrack(const std::vector<TPart>& Items, size_t From, size_t To) {
  TTrack T;
  int Y = 0;
  for (size_t I = From; I < To; ++I) {
    const TPart& P = Items[I];
    T.W += P.W + (I > From ? Gap : 0);
    T.Up = std::max(T.Up, P.Up - Y);
    T.Down = std::max(T.Down, P.Down + Y);
    Y += P.ExitY;
  }
  T.ExitY = Y;
  return T;
}

void Measure(TPart& P, int MaxWidth);

void MeasureSequence(TPart& P, int MaxWidth) {
  for (TPart& Item : P.Items) Measure(Item, MaxWidth - WrapMargin);
  P.Breaks.clear();
  const TTrack Whole = MeasureTrack(P.Items, 0, P.Items.size());
  if (Whole.W <= MaxWidth) {
    P.W = Whole.W, P.Up = Whole.Up, P.Down = Whole.Down, P.ExitY = Whole.ExitY;
    return;
  }
  // Greedy: each track takes items while they fit; an item too wide for any takes one alone.
  int Width = 0;
  for (size_t I = 0; I < P.Items.size(); ++I) {
    const int Needed = Width == 0 ? P.Items[I].W : Width + Gap + P.Items[I].W;
    if (Width > 0 && Needed > MaxWidth - WrapMargin) {
      P.Breaks.push_back(I);
      Width = P.Items[I].W;
    } else {
      Width = Needed;
    }
  }
  int Entry = 0, Widest = 0;
  size_t From = 0;
  for (size_t K = 0; K <= P.Breaks.size(); ++K) {
    const size_t To = K < P.Breaks.size() ? P.Breaks[K] : P.Items.size();
    const TTrack T = MeasureTrack(P.Items, From, To);
    if (K == 0) {
      P.Up = T.Up;
    } else {
      Entry += T.Up;                   // below the previous track's return row
    }
    Widest = std::max(Widest, T.W);
    P.Down = Entry + T.Down;
    P.ExitY = Entry + T.ExitY;
    Entry = P.Down + 2;                // the return row, then the next track's top row
    From = To;
  }
  P.W = WrapIndent + Widest + 2;
}

void MeasureChoice(TPart& P, int MaxWidth) {
  int Widest = 0, Y = 0;
  for (size_t I = 0; I < P.Items.size(); ++I) {
    TPart& Alt = P.Items[I];
    Measure(Alt, MaxWidth - ChoiceMargin);
    Widest = std::max(Widest, Alt.W);
    if (I == 0) {
      P.Up = Alt.Up;
      P.ExitY = Alt.ExitY;
    } else {
      Y += Alt.Up;
    }
    P.Down = Y + Alt.Down;
    Y = P.Down + 1;
  }
  P.W = Widest + ChoiceMargin;
}

void Measure(TPart& P, int MaxWidth) {
  switch (P.Kind) {
    case TPartKind::Box:
      P.W = static_cast<int>(BoxText(*P.Node).size()) + 4;
      P.Up = P.Down = 1;
      P.ExitY = 0;
      break;
    case TPartKind::Empty:
      P.W = P.Up = P.Down = P.ExitY = 0;
      break;
    case TPartKind::Sequence:
      MeasureSequence(P, MaxWidth);
      break;
    case TPartKind::Choice:
      MeasureChoice(P, MaxWidth);
      break;
    case TPartKind::Loop: {
      TPart& Body = P.Items.front();
      Measure(Body, MaxWidth - LoopMargin);
      P.W = Body.W + LoopMargin;
      P.Up = Body.Up + 1;
      P.Down = Body.Down + 1;
      P.ExitY = Body.ExitY;
      break;
    }
  }
}

// ---- placing -------------------------------------------------------------------------------

class TPlacer {
public:
  explicit TPlacer(TDiagram& AOut) : Out(AOut) {}

  // P with its entry cell at (X, Y): the first column it takes, on its entry row.
  void Place(const TPart& P, int X, int Y) {
    switch (P.Kind) {
      case TPartKind::Box:
        Out.Boxes.push_back({X, Y - 1, P.W,
                             P.Node->IsTerminal ? TDiagramBoxKind::Terminal
                                                : TDiagramBoxKind::RuleName,
                             BoxText(*P.Node), P.Node});
        break;
      case TPartKind::Empty:
        break;
      case TPartKind::Sequence:
        PlaceSequence(P, X, Y);
        break;
      case TPartKind::Choice:
        PlaceChoice(P, X, Y);
        break;
      case TPartKind::Loop:
        PlaceLoop(P, X, Y);
        break;
    }
  }

  void Line(int X1, int Y1, int X2, int Y2) {
    Out.Lines.push_back({std::min(X1, X2), std::min(Y1, Y2), std::max(X1, X2), std::max(Y1, Y2)});
  }

  void Mark(int X, int Y, TDiagramMarkKind Kind) { Out.Marks.push_back({X, Y, Kind}); }

private:
  // Items [From, To) on one track from (X, Y); gives back the exit row.
  int PlaceTrack(const TPart& P, size_t From, size_t To, int X, int Y) {
    for (size_t I = From; I < To; ++I) {
      const TPart& Item = P.Items[I];
      Place(Item, X, Y);
      Y += Item.ExitY;
      if (I + 1 < To) Line(X + Item.W - 1, Y, X + Item.W + Gap, Y);
      X += Item.W + Gap;
    }
    return Y;
  }

  // Each track but the last turns down at its end, runs back left under itself on its
  // return row and down into the next track.
  void PlaceSequence(const TPart& P, int X, int Y) {
    if (P.Breaks.empty()) {
      PlaceTrack(P, 0, P.Items.size(), X, Y);
      return;
    }
    const int Right = X + P.W - 1;
    int Entry = Y, Return = Y;
    size_t From = 0;
    for (size_t K = 0; K <= P.Breaks.size(); ++K) {
      const bool Last = K == P.Breaks.size();
      const size_t To = Last ? P.Items.size() : P.Breaks[K];
      const TTrack T = MeasureTrack(P.Items, From, To);
      if (K > 0) {
        Entry = Return + 1 + T.Up;
        Line(X, Return, X, Entry);           // down the left side from the return row
      }
      Line(X, Entry, X + WrapIndent, Entry);
      const int Exit = PlaceTrack(P, From, To, X + WrapIndent, Entry);
      const int End = X + WrapIndent + T.W + 1;  // where the track turns down
      if (Last) {
        Line(End - 2, Exit, Right, Exit);
      } else {
        Return = Entry + T.Down + 1;
        Line(End - 2, Exit, End, Exit);
        Line(End, Exit, End, Return);
        Line(X, Return, End, Return);
      }
      From = To;
    }
  }

  void PlaceChoice(const TPart& P, int X, int Y) {
    const int Right = X + P.W - 1;
    int AltY = Y, LastEntry = Y, LastExit = Y + P.ExitY;
    for (size_t I = 0; I < P.Items.size(); ++I) {
      const TPart& Alt = P.Items[I];
      if (I > 0) AltY += Alt.Up;
      if (Alt.W == 0) {
        Line(X, AltY, Right, AltY);
      } else {
        Line(X, AltY, X + 2, AltY);
        Place(Alt, X + 2, AltY);
        Line(X + 2 + Alt.W - 1, AltY + Alt.ExitY, Right, AltY + Alt.ExitY);
      }
      LastEntry = AltY;
      LastExit = AltY + Alt.ExitY;
      AltY += Alt.Down + 1;
    }
    Line(X, Y, X, LastEntry);
    Line(Right, Y + P.ExitY, Right, LastExit);
  }

  // The body on the track; above it the bypass, below it the way back to its start.
  void PlaceLoop(const TPart& P, int X, int Y) {
    const TPart& Body = P.Items.front();
    const int Exit = Y + Body.ExitY;
    const int Top = Y - Body.Up - 1, Bottom = Y + Body.Down + 1;
    const int InnerLeft = X + 2, BodyX = X + 4;
    const int InnerRight = BodyX + Body.W + 1, OuterRight = X + P.W - 1;
    Line(X, Y, BodyX, Y);
    Place(Body, BodyX, Y);
    Line(BodyX + Body.W - 1, Exit, OuterRight, Exit);
    Line(X, Top, X, Y);
    Line(X, Top, OuterRight, Top);
    Line(OuterRight, Top, OuterRight, Exit);
    Line(InnerLeft, Y, InnerLeft, Bottom);
    Line(InnerLeft, Bottom, InnerRight, Bottom);
    Line(InnerRight, Exit, InnerRight, Bottom);
    Mark((InnerLeft + InnerRight) / 2, Bottom, TDiagramMarkKind::Back);
  }

  TDiagram& Out;
};

}  // namespace

TDiagram LayoutRule(const TGrammarNode& Rule, int MaxWidth) {
  TDiagram D;
  D.Rule = &Rule;
  const TGrammarNode* Closing = nullptr;
  TPart Body = ReadAlternatives(Rule.Child, Closing, 0);
  Measure(Body, MaxWidth - RuleMargin);
  const int Y = Body.Up, Exit = Body.Up + Body.ExitY;
  D.Width = Body.W + RuleMargin;
  D.Height = Body.Up + Body.Down + 1;
  TPlacer Placer(D);
  Placer.Mark(0, Y, TDiagramMarkKind::Start);
  if (Body.W == 0) {
    Placer.Line(0, Y, D.Width - 1, Y);
  } else {
    Placer.Line(0, Y, 2, Y);
    Placer.Place(Body, 2, Y);
    Placer.Line(2 + Body.W - 1, Exit, D.Width - 1, Exit);
  }
  Placer.Mark(D.Width - 1, Exit, TDiagramMarkKind::End);
  return D;
}
