// Sets of terminals as bit vectors.
#include "analysis/terminal_set.h"

#include <algorithm>
#include <bit>

bool TTerminalSet::Has(int Terminal) const {
  const auto Word = static_cast<size_t>(Terminal) / 64;
  return Word < Bits.size() && (Bits[Word] >> (Terminal % 64) & 1) != 0;
}

void TTerminalSet::Add(int Terminal) {
  const auto Word = static_cast<size_t>(Terminal) / 64;
  if (Word >= Bits.size()) Bits.resize(Word + 1, 0);
  Bits[Word] |= uint64_t{1} << (Terminal % 64);
}

bool TTerminalSet::AddAll(const TTerminalSet& Other) {
  if (Other.Bits.size() > Bits.size()) Bits.resize(Other.Bits.size(), 0);
  bool Added = false;
  for (size_t I = 0; I < Other.Bits.size(); ++I) {
    const uint64_t Before = Bits[I];
    Bits[I] |= Other.Bits[I];
    Added = Added || Bits[I] != Before;
  }
  return Added;
}

bool TTerminalSet::Intersects(const TTerminalSet& Other) const {
  const size_t N = std::min(Bits.size(), Other.Bits.size());
  for (size_t I = 0; I < N; ++I) {
    if ((Bits[I] & Other.Bits[I]) != 0) return true;
  }
  return false;
}

TTerminalSet TTerminalSet::Intersection(const TTerminalSet& Other) const {
  TTerminalSet Result;
  Result.Bits.resize(std::min(Bits.size(), Other.Bits.size()));
  for (size_t I = 0; I < Result.Bits.size(); ++I) Result.Bits[I] = Bits[I] & Other.Bits[I];
  return Result;
}

TTerminalSet TTerminalSet::Without(const TTerminalSet& Other) const {
  TTerminalSet Result;
  Result.Bits.resize(Bits.size());
  for (size_t I = 0; I < Bits.size(); ++I) Result.Bits[I] = Bits[I] & ~Other.Word(I);
  return Result;
}

bool TTerminalSet::Empty() const {
  return std::all_of(Bits.begin(), Bits.end(), [](uint64_t W) { return W == 0; });
}

int TTerminalSet::Size() const {
  int N = 0;
  for (uint64_t W : Bits) N += std::popcount(W);
  return N;
}

int TTerminalSet::First() const {
  for (size_t I = 0; I < Bits.size(); ++I) {
    if (Bits[I] != 0) return static_cast<int>(I * 64) + std::countr_zero(Bits[I]);
  }
  return -1;
}

std::vector<int> TTerminalSet::Members(size_t Max) const {
  std::vector<int> Result;
  for (size_t I = 0; I < Bits.size() && Result.size() < Max; ++I) {
    for (uint64_t W = Bits[I]; W != 0 && Result.size() < Max; W &= W - 1) {
      Result.push_back(static_cast<int>(I * 64) + std::countr_zero(W));
    }
  }
  return Result;
}

bool TTerminalSet::operator==(const TTerminalSet& Other) const {
  const size_t N = std::max(Bits.size(), Other.Bits.size());
  for (size_t I = 0; I < N; ++I) {
    const uint64_t A = I < Bits.size() ? Bits[I] : 0;
    const uint64_t B = I < Other.Bits.size() ? Other.Bits[I] : 0;
    if (A != B) return false;
  }
  return true;
}
