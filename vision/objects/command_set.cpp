// TCommandSet operations.
#include "vision/objects/command_set.h"

// Each command below 256 has one bit; calls on a single command check that range first, and calls
// on whole sets combine all bits at once.
TCommandSet::TCommandSet(std::initializer_list<uint16_t> commands) {
  for (uint16_t c : commands) {
    Enable(c);
  }
}

bool TCommandSet::Has(uint16_t command) const {
  // The range test comes first because bitset::test throws past the end: 255 reads its bit, 256 is
  // simply in.
  return command >= Capacity || Bits.test(command);
}

void TCommandSet::Enable(uint16_t command) {
  if (command < Capacity) {
    Bits.set(command);
  }
}

void TCommandSet::Disable(uint16_t command) {
  if (command < Capacity) {
    Bits.reset(command);
  }
}

void TCommandSet::Enable(const TCommandSet& commands) { Bits |= commands.Bits; }

// {1, 2, 3} less {2, 5} leaves {1, 3}.
void TCommandSet::Disable(const TCommandSet& commands) { Bits &= ~commands.Bits; }

void TCommandSet::EnableAll() { Bits.set(); }

bool TCommandSet::IsEmpty() const { return Bits.none(); }

TCommandSet operator&(const TCommandSet& a, const TCommandSet& b) {
  TCommandSet r = a;
  r.Bits &= b.Bits;
  return r;
}

TCommandSet operator|(const TCommandSet& a, const TCommandSet& b) {
  TCommandSet r = a;
  r.Bits |= b.Bits;
  return r;
}
