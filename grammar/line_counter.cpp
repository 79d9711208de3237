// Lines and columns of positions in a grammar text: LF, CR LF and a lone CR end a line.
#include "grammar/line_counter.h"

#include <algorithm>
#include <cstring>

// A CR starts the next line at once; the LF of a CR LF then takes no column. The text is
// searched with memchr for the next CR and the next LF, each found once.
TLineCounter::TLineCounter(std::string_view AText) : Length(static_cast<uint32_t>(AText.size())) {
  const char* Text = AText.data();
  auto Next = [Text, this](char C, uint32_t From) {
    const void* Found = std::memchr(Text + From, C, Length - From);
    return Found ? static_cast<uint32_t>(static_cast<const char*>(Found) - Text) : Length;
  };
  Lines.push_back({0, 0});
  uint32_t Cr = Next('\r', 0);
  uint32_t Lf = Next('\n', 0);
  while (std::min(Cr, Lf) < Length) {
    const uint32_t End = std::min(Cr, Lf);
    Lines.push_back({End + 1, End + 1});
    if (End == Cr && Lf == Cr + 1 && Lf < Length) {  // Lf is Length when none is left
      Lines.back().FirstColumn = Lf + 1;
      Lf = Next('\n', Lf + 1);
    } else if (End == Lf) {
      Lf = Next('\n', Lf + 1);
    }
    if (End == Cr) Cr = Next('\r', Cr + 1);
  }
}

TSourcePos TLineCounter::At(uint32_t Pos) {
  Pos = std::min(Pos, Length);
  if (Pos < Lines[Current].Begin) {
    auto After = std::upper_bound(Lines.begin(), Lines.end(), Pos,
                                  [](uint32_t P, const TLine& L) { return P < L.Begin; });
    Current = static_cast<size_t>(After - Lines.begin()) - 1;
  }
  while (Current + 1 < Lines.size() && Lines[Current + 1].Begin <= Pos) ++Current;
  const TLine& L = Lines[Current];
  const uint32_t Col = Pos > L.FirstColumn ? Pos - L.FirstColumn + 1 : 1;
  return {static_cast<uint32_t>(Current + 1), Col};
}
