// Lines and columns of positions in a grammar text: LF, CR LF and a lone CR end a line.
#include "grammar/line_counter.h"

TSourcePos TLineCounter::At(uint32_t Pos) {
  if (Pos > Text.size()) Pos = static_cast<uint32_t>(Text.size());
  if (Pos < CountedTo) {
    CountedTo = 0;
    Here = {1, 1};
    Previous = '\0';
  }
  // A CR starts the next line at once; the LF of a CR LF then takes no column.
  for (; CountedTo < Pos; ++CountedTo) {
    const char C = Text[CountedTo];
    if (C == '\r' || (C == '\n' && Previous != '\r')) {
      ++Here.Line;
      Here.Col = 1;
    } else if (C != '\n') {
      ++Here.Col;
    }
    Previous = C;
  }
  return Here;
}
