// TCommandSet: the set of commands 0..255 that can be disabled; commands above 255
// are always enabled, as on the platform.
#pragma once

#include <bitset>
#include <cstdint>
#include <initializer_list>

class TCommandSet {
 public:
  TCommandSet() = default;
  TCommandSet(std::initializer_list<uint16_t> commands);

  bool Has(uint16_t command) const;            // commands above 255 are always in the set
  void Enable(uint16_t command);
  void Disable(uint16_t command);
  void Enable(const TCommandSet& commands);    // union
  void Disable(const TCommandSet& commands);   // difference
  void EnableAll();
  bool IsEmpty() const;

  TCommandSet& operator+=(uint16_t command) { Enable(command); return *this; }
  TCommandSet& operator-=(uint16_t command) { Disable(command); return *this; }
  TCommandSet& operator+=(const TCommandSet& s) { Enable(s); return *this; }
  TCommandSet& operator-=(const TCommandSet& s) { Disable(s); return *this; }
  friend TCommandSet operator&(const TCommandSet& a, const TCommandSet& b);
  friend TCommandSet operator|(const TCommandSet& a, const TCommandSet& b);
  friend bool operator==(const TCommandSet& a, const TCommandSet& b) = default;

  static constexpr int Capacity = 256;

 private:
  std::bitset<Capacity> Bits;
};
