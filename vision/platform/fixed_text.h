// TFixedText: text built in a buffer of its own, without allocating, for what runs inside a
// signal handler (file names of rescue copies, the lines that say where they went).
#pragma once

#include <cstddef>
#include <string_view>

class TFixedText {
public:
  static constexpr size_t Capacity = 4096 + 64;   // a path of PATH_MAX and a few words

  TFixedText& operator<<(std::string_view Text) noexcept {
    for (char C : Text) {
      if (Length + 1 >= Capacity) {
        Overflow = true;
        break;
      }
      Data[Length++] = C;
    }
    Data[Length] = '\0';
    return *this;
  }
  TFixedText& operator<<(unsigned long Number) noexcept {
    char Digits[24];
    size_t N = 0;
    do Digits[N++] = static_cast<char>('0' + Number % 10);
    while ((Number /= 10) != 0);
    while (N > 0) *this << std::string_view(&Digits[--N], 1);
    return *this;
  }
  void Clear() noexcept {
    Length = 0;
    Data[0] = '\0';
    Overflow = false;
  }

  const char* CStr() const noexcept { return Data; }
  std::string_view View() const noexcept { return {Data, Length}; }
  bool Empty() const noexcept { return Length == 0; }
  bool Whole() const noexcept { return !Overflow; }   // nothing was cut off

private:
  char Data[Capacity] = {};
  size_t Length = 0;
  bool Overflow = false;
};
