// TMovedPlaces: the common lines at both ends skipped, the rest matched by the greedy
// shortest-edit diff (its cost grows with the lines changed, not with the text); when the
// changes are too many for that, the changed lines are paired in order.
#include "inspectors/moved_places.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int64_t MaxSkipped = 16;     // new lines a changed line may pass over to its match
constexpr int64_t MaxEdits = 500;      // beyond this many changed lines, no diff is sought: the
                                       // look at the text stays within a few milliseconds

// The text's lines, each without its end (CR LF, a lone CR or a lone LF, as the editor reads).
std::vector<std::string_view> LinesOf(std::string_view Text) {
  std::vector<std::string_view> Lines;
  size_t Begin = 0;
  for (size_t I = 0; I < Text.size(); ++I) {
    if (Text[I] != '\r' && Text[I] != '\n') continue;
    Lines.push_back(Text.substr(Begin, I - Begin));
    if (Text[I] == '\r' && I + 1 < Text.size() && Text[I + 1] == '\n') ++I;
    Begin = I + 1;
  }
  Lines.push_back(Text.substr(Begin));
  return Lines;
}

using TLines = std::vector<std::string_view>;

// The line as the editor shows it, a tab taking the columns up to the next multiple of 8: the
// columns of places are counted so.
std::string Shown(std::string_view Line) {
  std::string Out;
  for (char C : Line) {
    if (C != '\t') Out.push_back(C);
    else Out.append(8 - Out.size() % 8, ' ');
  }
  return Out;
}

// How the columns of line Old move in line New: the text the two show alike at their start
// and end.
// Second: how many columns the two share so, the measure of how well they match.
template <typename TMove>
std::pair<TMove, size_t> ColumnsMoved(uint32_t Line, std::string_view OldLine, std::string_view NewLine) {
  const std::string Old = Shown(OldLine), New = Shown(NewLine);
  size_t Prefix = 0;
  while (Prefix < Old.size() && Prefix < New.size() && Old[Prefix] == New[Prefix]) ++Prefix;
  size_t Suffix = 0;
  while (Suffix < Old.size() - Prefix && Suffix < New.size() - Prefix &&
         Old[Old.size() - 1 - Suffix] == New[New.size() - 1 - Suffix])
    ++Suffix;
  return {{Line, static_cast<uint32_t>(Prefix), static_cast<uint32_t>(Old.size() - Suffix),
           static_cast<int64_t>(New.size()) - static_cast<int64_t>(Old.size())},
          Prefix + Suffix};
}

// The pairs of equal lines of a diff of A[0..N) against B[0..M), in order; empty when the
// two differ in more than MaxEdits lines.
std::vector<std::pair<int64_t, int64_t>> CommonLines(const std::string_view* A, int64_t N,
                                                     const std::string_view* B, int64_t M) {
  const int64_t Max = std::min<int64_t>(N + M, MaxEdits);
  const int64_t Offset = Max + 1;
  std::vector<int64_t> Far(static_cast<size_t>(2 * Max + 3), 0);
  // Trace[D]: the furthest X of each diagonal -D-1..D+1 before step D, as the way back needs.
  std::vector<std::vector<int64_t>> Trace;
  for (int64_t D = 0; D <= Max; ++D) {
    Trace.emplace_back(Far.begin() + (Offset - D - 1), Far.begin() + (Offset + D + 2));
    for (int64_t K = -D; K <= D; K += 2) {
      const size_t At = static_cast<size_t>(K + Offset);
      int64_t X = (K == -D || (K != D && Far[At - 1] < Far[At + 1])) ? Far[At + 1] : Far[At - 1] + 1;
      int64_t Y = X - K;
      while (X < N && Y < M && A[X] == B[Y]) ++X, ++Y;
      Far[At] = X;
      if (X < N || Y < M) continue;
      // Back through the trace: each step's diagonal run gives its pairs.
      std::vector<std::pair<int64_t, int64_t>> Pairs;
      for (int64_t E = D; E >= 0; --E) {
        const std::vector<int64_t>& V = Trace[static_cast<size_t>(E)];
        auto FarOf = [&V, E](int64_t Diagonal) { return V[static_cast<size_t>(Diagonal + E + 1)]; };
        const int64_t Kk = X - Y;
        const int64_t PrevK = (Kk == -E || (Kk != E && FarOf(Kk - 1) < FarOf(Kk + 1))) ? Kk + 1 : Kk - 1;
        const int64_t PrevX = FarOf(PrevK);
        const int64_t PrevY = PrevX - PrevK;
        while (X > PrevX && Y > PrevY) Pairs.emplace_back(--X, --Y);
        X = PrevX;
        Y = PrevY;
      }
      std::reverse(Pairs.begin(), Pairs.end());
      return Pairs;
    }
  }
  return {};
}

}  // namespace

TMovedPlaces::TMovedPlaces(std::string_view Old, std::string_view New) {
  const TLines A = LinesOf(Old), B = LinesOf(New);
  const int64_t N = static_cast<int64_t>(A.size()), M = static_cast<int64_t>(B.size());
  int64_t Head = 0;
  while (Head < N && Head < M && A[static_cast<size_t>(Head)] == B[static_cast<size_t>(Head)]) ++Head;
  int64_t Tail = 0;
  while (Tail < N - Head && Tail < M - Head &&
         A[static_cast<size_t>(N - 1 - Tail)] == B[static_cast<size_t>(M - 1 - Tail)])
    ++Tail;
  // The pairs of equal lines, the ends that hold them always among them.
  std::vector<std::pair<int64_t, int64_t>> Pairs;
  for (int64_t I = 0; I < Head; ++I) Pairs.emplace_back(I, I);
  for (auto [X, Y] : CommonLines(A.data() + Head, N - Head - Tail, B.data() + Head, M - Head - Tail))
    Pairs.emplace_back(X + Head, Y + Head);
  for (int64_t I = Tail; I > 0; --I) Pairs.emplace_back(N - I, M - I);
  Pairs.emplace_back(N, M);            // past the end of both
  NewLine.resize(static_cast<size_t>(N));
  int64_t OldAt = 0, NewAt = 0;        // the first lines after the last pair met
  for (auto [X, Y] : Pairs) {
    // The changed lines between two pairs, in order, none past the next pair's line.
    // Where more lines came than went, a changed line may pass over up to MaxSkipped of the
    // new ones to the one that shares most of its text (a line put in above a line that was
    // changed too); the order of the lines is kept.
    const int64_t Last = std::min(std::max(Y - 1, NewAt), M - 1);
    const int64_t Spare = std::min<int64_t>((Y - NewAt) - (X - OldAt), MaxSkipped);
    int64_t Skipped = 0;
    for (int64_t I = OldAt; I < X; ++I) {
      auto MovedTo = [&](int64_t Skip) {
        const int64_t To = std::min(NewAt + (I - OldAt) + Skip, Last);
        return ColumnsMoved<TLineMove>(static_cast<uint32_t>(To), A[static_cast<size_t>(I)], B[static_cast<size_t>(To)]);
      };
      auto Best = MovedTo(Skipped);
      for (int64_t Skip = Skipped + 1; Skip <= Spare; ++Skip)
        if (auto Other = MovedTo(Skip); Other.second > Best.second) Best = Other, Skipped = Skip;
      NewLine[static_cast<size_t>(I)] = Best.first;
    }
    if (X < N) NewLine[static_cast<size_t>(X)] = {static_cast<uint32_t>(Y), 0, 0, 0};
    OldAt = X + 1;
    NewAt = Y + 1;
  }
}

namespace {

bool IsDigit(char C) { return C >= '0' && C <= '9'; }
bool OpensPlace(char C) { return C == ' ' || C == '('; }
bool ClosesPlace(char C) { return C == ' ' || C == ',' || C == '.' || C == ';' || C == ')'; }

// The digits from At on, as a number; At moves past them. 0 when there are none or too many.
uint32_t NumberAt(std::string_view Text, size_t& At) {
  const size_t Begin = At;
  uint64_t Value = 0;
  while (At < Text.size() && IsDigit(Text[At]) && At - Begin < 9) Value = Value * 10 + static_cast<uint64_t>(Text[At++] - '0');
  return At > Begin && (At == Text.size() || !IsDigit(Text[At])) ? static_cast<uint32_t>(Value) : 0;
}

}  // namespace

std::string TMovedPlaces::MovedInText(std::string_view Text) const {
  std::string Out;
  size_t I = 0;
  while (I < Text.size()) {
    const bool Starts = IsDigit(Text[I]) && (I == 0 || OpensPlace(Text[I - 1]));
    size_t At = I;
    const uint32_t Line = Starts ? NumberAt(Text, At) : 0;
    size_t After = At + 1;
    const uint32_t Col = Line != 0 && At < Text.size() && Text[At] == ':' ? NumberAt(Text, After) : 0;
    if (Col == 0 || (After < Text.size() && !ClosesPlace(Text[After]))) {
      Out.push_back(Text[I++]);
      continue;
    }
    const TSourcePos Where = Moved({Line, Col});
    Out += std::to_string(Where.Line) + ":" + std::to_string(Where.Col);
    I = After;
  }
  return Out;
}

TSourcePos TMovedPlaces::Moved(TSourcePos Where) const {
  if (Where.Line == 0 || NewLine.empty()) return Where;
  const size_t Line = std::min<size_t>(Where.Line, NewLine.size()) - 1;
  const TLineMove& To = NewLine[Line];
  const bool After = Where.Col > To.Prefix && Where.Col - 1 >= To.SuffixFrom;
  const int64_t Col = After ? std::max<int64_t>(int64_t{Where.Col} + To.Shift, To.Prefix + 1) : Where.Col;
  return {To.Line + 1, static_cast<uint32_t>(Col)};
}
