// Lines and columns of positions in a grammar text: LF, CR LF and a lone CR end a line;
// a tab takes the columns up to the next multiple of 8, as in the editor.
#include "grammar/line_counter.h"

#include <algorithm>
#include <cstring>

// A CR starts the next line at once; the LF of a CR LF then takes no column. The text is
// searched with memchr for the next CR, the next LF and the next tab, each found once.
TLineCounter::TLineCounter(std::string_view AText) : Text(AText) {
  const uint32_t Length = static_cast<uint32_t>(Text.size());
  auto Next = [this, Length](char C, uint32_t From) {
    const void* Found = std::memchr(Text.data() + From, C, Length - From);
    return Found ? static_cast<uint32_t>(static_cast<const char*>(Found) - Text.data()) : Length;
  };
  uint32_t Tab = Next('\t', 0);
  Lines.push_back({0, 0, Tab});
  uint32_t Cr = Next('\r', 0);
  uint32_t Lf = Next('\n', 0);
  while (std::min(Cr, Lf) < Length) {
    const uint32_t End = std::min(Cr, Lf);
    if (Tab <= End) Tab = Next('\t', End + 1);
    Lines.push_back({End + 1, End + 1, Tab});
    if (End == Cr && Lf == Cr + 1 && Lf < Length) {  // Lf is Length when none is left
      Lines.back().FirstColumn = Lf + 1;
      Lf = Next('\n', Lf + 1);
    } else if (End == Lf) {
      Lf = Next('\n', Lf + 1);
    }
    if (End == Cr) Cr = Next('\r', Cr + 1);
  }
  Lines.push_back({UINT32_MAX, UINT32_MAX, UINT32_MAX});
}

void TLineCounter::FindLineBack(uint32_t Pos) {
  auto After = std::upper_bound(Lines.begin(), Lines.end(), Pos,
                                [](uint32_t P, const TLine& L) { return P < L.Begin; });
  Current = static_cast<size_t>(After - Lines.begin()) - 1;
}

// Goes on from the last position counted when it lies on this line before Pos (a position
// from the line's first column on belongs to that line alone), else from the line's start;
// memchr finds the tabs, the characters between them take one column each.
uint32_t TLineCounter::ColumnPastTab(uint32_t Pos) {
  const TLine& L = Lines[Current];
  if (WalkedTo < L.FirstColumn || WalkedTo > Pos) {
    WalkedTo = L.FirstColumn;
    WalkedColumn = 0;
  }
  while (WalkedTo < Pos) {
    const void* Found = std::memchr(Text.data() + WalkedTo, '\t', Pos - WalkedTo);
    const uint32_t Tab = Found ? static_cast<uint32_t>(static_cast<const char*>(Found) - Text.data()) : Pos;
    WalkedColumn += Tab - WalkedTo;
    WalkedTo = Tab;
    if (Tab == Pos) break;
    WalkedColumn = (WalkedColumn | 7) + 1;
    ++WalkedTo;
  }
  return WalkedColumn;
}
