// Lines and columns of positions in a grammar text: LF, CR LF and a lone CR end a line.
#include "grammar/line_counter.h"

TSourcePos TLineCounter::At(uint32_t Pos) {
  if (Pos > Text.size()) Pos = static_cast<uint32_t>(Text.size());
  if (Pos < CountedTo) {
    CountedTo = 0;
    Here = {1, 1};
    Previous = '\0';
  }
  // A CR starts the next line at once; the LF of a CR LF then takes no column. The count
  // runs in locals: the compiler need not reload them after each character is read.
  TSourcePos Place = Here;
  char Last = Previous;
  for (uint32_t P = CountedTo; P < Pos; ++P) {
    const char C = Text[P];
    if (C == '\r' || (C == '\n' && Last != '\r')) {
      ++Place.Line;
      Place.Col = 1;
    } else if (C != '\n') {
      ++Place.Col;
    }
    Last = C;
  }
  CountedTo = Pos;
  Here = Place;
  Previous = Last;
  return Here;
}
