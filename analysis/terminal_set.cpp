// Sets of terminals as bit vectors, shared until changed.
#include "analysis/terminal_set.h"

#include <algorithm>
#include <bit>

TTerminalSet::TWords& TTerminalSet::Own() {
  if (!Bits) {
    Bits = std::make_shared<TWords>();
  } else if (Bits.use_count() > 1) {
    Bits = std::make_shared<TWords>(*Bits);
  }
  return *Bits;
}

bool TTerminalSet::Has(int Terminal) const {
  return (Word(static_cast<size_t>(Terminal) / 64) >> (Terminal % 64) & 1) != 0;
}

void TTerminalSet::Add(int Terminal) {
  if (Has(Terminal)) return;
  TWords& Own = this->Own();
  const auto Word = static_cast<size_t>(Terminal) / 64;
  if (Word >= Own.size()) Own.resize(Word + 1, 0);
  Own[Word] |= uint64_t{1} << (Terminal % 64);
}

bool TTerminalSet::AddAll(const TTerminalSet& Other) {
  if (!Other.Bits || Bits == Other.Bits) return false;
  if (!Bits) {
    Bits = Other.Bits;
    return !Other.Empty();
  }
  bool Adds = false;
  for (size_t I = 0; I < Other.Bits->size() && !Adds; ++I) Adds = ((*Other.Bits)[I] & ~Word(I)) != 0;
  if (!Adds) return false;
  TWords& Own = this->Own();
  if (Other.Bits->size() > Own.size()) Own.resize(Other.Bits->size(), 0);
  for (size_t I = 0; I < Other.Bits->size(); ++I) Own[I] |= (*Other.Bits)[I];
  return true;
}

bool TTerminalSet::Intersects(const TTerminalSet& Other) const {
  const size_t N = std::min(Words(), Other.Words());
  for (size_t I = 0; I < N; ++I) {
    if ((Word(I) & Other.Word(I)) != 0) return true;
  }
  return false;
}

TTerminalSet TTerminalSet::Intersection(const TTerminalSet& Other) const {
  TTerminalSet Result;
  const size_t N = std::min(Words(), Other.Words());
  if (N == 0) return Result;
  TWords& Own = Result.Own();
  Own.resize(N);
  for (size_t I = 0; I < N; ++I) Own[I] = Word(I) & Other.Word(I);
  return Result;
}

TTerminalSet TTerminalSet::Without(const TTerminalSet& Other) const {
  TTerminalSet Result;
  if (Words() == 0) return Result;
  TWords& Own = Result.Own();
  Own.resize(Words());
  for (size_t I = 0; I < Own.size(); ++I) Own[I] = Word(I) & ~Other.Word(I);
  return Result;
}

bool TTerminalSet::Empty() const {
  return !Bits || std::all_of(Bits->begin(), Bits->end(), [](uint64_t W) { return W == 0; });
}

int TTerminalSet::Size() const {
  int N = 0;
  for (size_t I = 0; I < Words(); ++I) N += std::popcount(Word(I));
  return N;
}

int TTerminalSet::First() const {
  for (size_t I = 0; I < Words(); ++I) {
    if (Word(I) != 0) return static_cast<int>(I * 64) + std::countr_zero(Word(I));
  }
  return -1;
}

std::vector<int> TTerminalSet::Members(size_t Max) const {
  std::vector<int> Result;
  for (size_t I = 0; I < Words() && Result.size() < Max; ++I) {
    for (uint64_t W = Word(I); W != 0 && Result.size() < Max; W &= W - 1) {
      Result.push_back(static_cast<int>(I * 64) + std::countr_zero(W));
    }
  }
  return Result;
}

bool TTerminalSet::operator==(const TTerminalSet& Other) const {
  const size_t N = std::max(Words(), Other.Words());
  for (size_t I = 0; I < N; ++I) {
    if (Word(I) != Other.Word(I)) return false;
  }
  return true;
}
