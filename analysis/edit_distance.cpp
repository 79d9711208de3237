// Edit distance with swaps of neighbours (the optimal string alignment distance), after
// Myers' bit-vector algorithm as Hyyrö extends it to swaps: the vertical differences of
// one column of the table as two bit vectors, each step a handful of word operations.
#include "analysis/edit_distance.h"

TEditDistance::TEditDistance(std::string_view APattern) : Length(APattern.size()) {
  if (Length > MaxPattern) return;
  for (size_t I = 0; I < Length; ++I) {
    Where[static_cast<unsigned char>(APattern[I])] |= TBits{1} << I;
  }
  Mask = Length == MaxPattern ? ~TBits{0} : (TBits{1} << Length) - 1;
}

size_t TEditDistance::To(std::string_view Text, size_t Limit) const {
  if (Length > MaxPattern) return Limit + 1;
  const size_t Apart = Length > Text.size() ? Length - Text.size() : Text.size() - Length;
  if (Apart > Limit) return Limit + 1;
  if (Length == 0) return Text.size();
  const TBits Top = TBits{1} << (Length - 1);
  TBits Plus = Mask, Minus = 0, Diagonal = 0, Before = 0;  // VP, VN, D0 and the last PM
  size_t Score = Length;
  for (char C : Text) {
    const TBits Match = Where[static_cast<unsigned char>(C)];
    const TBits Swap = ((~Diagonal & Match) << 1) & Before;
    Diagonal = ((((Match & Plus) + Plus) & Mask) ^ Plus) | Match | Minus | Swap;
    const TBits Up = (Minus | ~(Diagonal | Plus)) & Mask;
    const TBits Down = Diagonal & Plus;
    if ((Up & Top) != 0) {
      ++Score;
    } else if ((Down & Top) != 0) {
      --Score;
    }
    const TBits Shifted = ((Up << 1) | 1) & Mask;
    Minus = Shifted & Diagonal;
    Plus = ((Down << 1) & Mask) | (~(Shifted | Diagonal) & Mask);
    Before = Match;
  }
  return Score > Limit ? Limit + 1 : Score;
}
