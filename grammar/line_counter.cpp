// Lines and columns of positions in a grammar text: LF, CR LF and a lone CR end a line.
#include "grammar/line_counter.h"

bool TLineCounter::EndsLine(uint32_t Pos) const {
  const char C = Text.BufChar(static_cast<uint16_t>(Pos));
  if (C == '\n') return true;
  return C == '\r' && (Pos + 1 >= Text.BufLen() || Text.BufChar(static_cast<uint16_t>(Pos + 1)) != '\n');
}

TSourcePos TLineCounter::At(uint32_t Pos) {
  if (Pos > Text.BufLen()) Pos = Text.BufLen();
  if (Pos < CountedTo) {
    CountedTo = 0;
    Here = {1, 1};
  }
  for (; CountedTo < Pos; ++CountedTo) {
    if (EndsLine(CountedTo)) {
      ++Here.Line;
      Here.Col = 1;
    } else {
      ++Here.Col;
    }
  }
  return Here;
}
