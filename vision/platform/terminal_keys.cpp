// The terminal key table: which kb... code each sequence stands for.
#include "vision/platform/terminal_keys.h"

#include <array>

#include "vision/views/keys.h"

namespace {

// Turns the number, final letter or byte taken from a terminal sequence into a key code with its
// shift bits. Sequence keys take two steps: a switch gives the plain key, then WithModifiers swaps
// in the code for the held modifiers from the variant rows. Control bytes and Alt characters skip
// the second step and return finished pairs. Inside, kbNoKey means no match; the lookups that can
// fail hand it on as nullopt. Nothing here keeps state between calls.
struct TKeyVariants {
  uint16_t Plain;
  uint16_t Shift;  // kbNoKey: the plain code with the shift bit
  // kbNoKey here or in Alt makes WithModifiers try the next held modifier, and in the end keep the
  // plain code.
  uint16_t Ctrl;
  uint16_t Alt;
};

// Every key whose code changes with a modifier; the rest keep the plain code.
constexpr std::array<TKeyVariants, 21> Variants{{
    {kbF1, kbShiftF1, kbCtrlF1, kbAltF1},     {kbF2, kbShiftF2, kbCtrlF2, kbAltF2},
    {kbF3, kbShiftF3, kbCtrlF3, kbAltF3},     {kbF4, kbShiftF4, kbCtrlF4, kbAltF4},
    {kbF5, kbShiftF5, kbCtrlF5, kbAltF5},     {kbF6, kbShiftF6, kbCtrlF6, kbAltF6},
    {kbF7, kbShiftF7, kbCtrlF7, kbAltF7},     {kbF8, kbShiftF8, kbCtrlF8, kbAltF8},
    {kbF9, kbShiftF9, kbCtrlF9, kbAltF9},     {kbF10, kbShiftF10, kbCtrlF10, kbAltF10},
    {kbF11, kbShiftF11, kbCtrlF11, kbAltF11}, {kbF12, kbShiftF12, kbCtrlF12, kbAltF12},
    {kbLeft, kbNoKey, kbCtrlLeft, kbNoKey},   {kbRight, kbNoKey, kbCtrlRight, kbNoKey},
    {kbUp, kbNoKey, kbCtrlUp, kbNoKey},       {kbDown, kbNoKey, kbCtrlDown, kbNoKey},
    {kbHome, kbNoKey, kbCtrlHome, kbNoKey},   {kbEnd, kbNoKey, kbCtrlEnd, kbNoKey},
    {kbPgUp, kbNoKey, kbCtrlPgUp, kbNoKey},   {kbPgDn, kbNoKey, kbCtrlPgDn, kbNoKey},
    {kbIns, kbShiftIns, kbCtrlIns, kbNoKey},
}};

// With no Alt code, Alt+Del stays kbDel and only the kbAltShift bit tells it apart.
constexpr TKeyVariants DelVariants{kbDel, kbShiftDel, kbCtrlDel, kbNoKey};
constexpr TKeyVariants TabVariants{kbTab, kbShiftTab, kbNoKey, kbNoKey};
constexpr TKeyVariants BackVariants{kbBack, kbNoKey, kbCtrlBack, kbAltBack};

// Null means the key has no modified codes, so the caller keeps the plain one. The rows are
// constants, so the pointer stays valid.
const TKeyVariants* FindVariants(uint16_t plain) {
  if (plain == kbDel) return &DelVariants;
  if (plain == kbTab) return &TabVariants;
  if (plain == kbBack) return &BackVariants;
  for (const auto& v : Variants)
    if (v.Plain == plain) return &v;
  return nullptr;
}

// CSI number ~ : the DEC/xterm numbering.
uint16_t TildeNumberKey(int number) {
  // The numbering has gaps: 16 and 22 give kbNoKey, as does everything from 25 up, which TildeKey
  // then tries in ShiftedFunctionKey.
  switch (number) {
    case 1: case 7: return kbHome;
    case 2: return kbIns;
    case 3: return kbDel;
    case 4: case 8: return kbEnd;
    case 5: return kbPgUp;
    case 6: return kbPgDn;
    case 11: return kbF1;
    case 12: return kbF2;
    case 13: return kbF3;
    case 14: return kbF4;
    case 15: return kbF5;
    case 17: return kbF6;
    case 18: return kbF7;
    case 19: return kbF8;
    case 20: return kbF9;
    case 21: return kbF10;
    case 23: return kbF11;
    case 24: return kbF12;
    default: return kbNoKey;
  }
}

// F13-F20 as rxvt and the Linux console send them for Shift+F3..Shift+F10.
uint16_t ShiftedFunctionKey(int number) {
  // Gives the key without its shift, which TildeKey adds: 25 becomes kbF3 here and kbShiftF3
  // there. 27 and 30 are gaps.
  switch (number) {
    case 25: return kbF3;
    case 26: return kbF4;
    case 28: return kbF5;
    case 29: return kbF6;
    case 31: return kbF7;
    case 32: return kbF8;
    case 33: return kbF9;
    case 34: return kbF10;
    default: return kbNoKey;
  }
}

// Knows capitals only; LetterKey raises a-d to A-D before asking.
uint16_t FinalLetterKey(char final) {
  switch (final) {
    case 'A': return kbUp;
    case 'B': return kbDown;
    case 'C': return kbRight;
    case 'D': return kbLeft;
    case 'H': return kbHome;
    case 'F': return kbEnd;
    case 'P': return kbF1;
    case 'Q': return kbF2;
    case 'R': return kbF3;
    case 'S': return kbF4;
    default: return kbNoKey;
  }
}

// Alt codes of letters and digits; kept here so the platform layer stands alone.
uint16_t AltLetterOrDigit(uint8_t byte) {
  static constexpr uint16_t letters[26] = {
      kbAltA, kbAltB, kbAltC, kbAltD, kbAltE, kbAltF, kbAltG, kbAltH, kbAltI,
      kbAltJ, kbAltK, kbAltL, kbAltM, kbAltN, kbAltO, kbAltP, kbAltQ, kbAltR,
      kbAltS, kbAltT, kbAltU, kbAltV, kbAltW, kbAltX, kbAltY, kbAltZ};
  static constexpr uint16_t digits[10] = {kbAlt0, kbAlt1, kbAlt2, kbAlt3, kbAlt4,
                                          kbAlt5, kbAlt6, kbAlt7, kbAlt8, kbAlt9};
  // Both cases share one code, so Alt+a and Alt+A come out the same. Each range test also keeps
  // its index inside the table.
  if (byte >= 'a' && byte <= 'z') return letters[byte - 'a'];
  if (byte >= 'A' && byte <= 'Z') return letters[byte - 'A'];
  if (byte >= '0' && byte <= '9') return digits[byte - '0'];
  return kbNoKey;
}

}  // namespace

uint8_t ModifierToShift(int modifier) {
  // An absent parameter passed as 0, or a negative one, counts as no modifier.
  if (modifier < 2) return 0;
  // 6 gives bits 5, so Shift and Ctrl. Bits above 4 are ignored: 9 gives 8 and no shift at all.
  const int bits = modifier - 1;
  uint8_t shift = 0;
  if (bits & 1) shift |= kbShift;
  if (bits & 2) shift |= kbAltShift;
  if (bits & 4) shift |= kbCtrlShift;
  return shift;
}

TTerminalKey WithModifiers(uint16_t plain, uint8_t shift) {
  const TKeyVariants* v = FindVariants(plain);
  uint16_t code = plain;
  if (v) {
    // One code has to win when several modifiers are held: Ctrl, then Alt, then Shift.
    // Ctrl+Shift+F5 gives kbCtrlF5 with both bits set, while Ctrl+Shift+Tab has no Ctrl code and
    // falls through to kbShiftTab.
    if ((shift & kbCtrlShift) && v->Ctrl != kbNoKey)
      code = v->Ctrl;
    else if ((shift & kbAltShift) && v->Alt != kbNoKey)
      code = v->Alt;
    else if ((shift & kbShift) && v->Shift != kbNoKey)
      code = v->Shift;
  }
  return {code, shift};
}

std::optional<TTerminalKey> TildeKey(int number, uint8_t shift) {
  if (uint16_t key = TildeNumberKey(number); key != kbNoKey) return WithModifiers(key, shift);
  // Shift is part of the number itself, so it joins whatever the parameter held: 28 with Ctrl
  // gives kbCtrlF5 with the Ctrl and Shift bits.
  if (uint16_t key = ShiftedFunctionKey(number); key != kbNoKey)
    return WithModifiers(key, shift | kbShift);
  return std::nullopt;
}

std::optional<TTerminalKey> LetterKey(char final, uint8_t shift, bool fromSs3) {
  if (final == 'Z') return WithModifiers(kbTab, shift | kbShift);
  if (final >= 'a' && final <= 'd') {
    // The only place where fromSs3 matters: the same small letter means Ctrl after SS3 and Shift
    // after CSI.
    const uint8_t rxvt = fromSs3 ? kbCtrlShift : kbShift;
    // The range test above leaves only A-D here, so FinalLetterKey cannot answer kbNoKey.
    return WithModifiers(FinalLetterKey(static_cast<char>(final - 'a' + 'A')), shift | rxvt);
  }
  if (uint16_t key = FinalLetterKey(final); key != kbNoKey) return WithModifiers(key, shift);
  return std::nullopt;
}

std::optional<TTerminalKey> ConsoleFunctionKey(char final) {
  // Must come before the lookup, as it bounds the index to the five entries. LetterKey reads A-D
  // as arrows, so the caller has to tell the two forms apart.
  if (final < 'A' || final > 'E') return std::nullopt;
  static constexpr uint16_t keys[] = {kbF1, kbF2, kbF3, kbF4, kbF5};
  return TTerminalKey{keys[final - 'A'], 0};
}

std::optional<TTerminalKey> ControlByteKey(uint8_t byte) {
  switch (byte) {
    case 0x0D: return TTerminalKey{kbEnter, 0};
    case 0x0A: return TTerminalKey{kbCtrlEnter, kbCtrlShift};
    case 0x09: return TTerminalKey{kbTab, 0};
    case 0x08: case 0x7F: return TTerminalKey{kbBack, 0};
    default: break;
  }
  // The byte itself is the key code: 0x03 is Ctrl+C with code 3. The range stops short of Esc,
  // 0x1B.
  if (byte >= 0x01 && byte <= 0x1A) return TTerminalKey{byte, kbCtrlShift};
  return std::nullopt;
}

std::optional<TTerminalKey> AltCharKey(uint8_t byte) {
  if (byte == ' ') return TTerminalKey{kbAltSpace, kbAltShift};
  if (byte == '-') return TTerminalKey{kbAltMinus, kbAltShift};
  if (byte == '=') return TTerminalKey{kbAltEqual, kbAltShift};
  // Either Backspace byte after Esc counts, though neither is printable.
  if (byte == 0x7F || byte == 0x08) return TTerminalKey{kbAltBack, kbAltShift};
  if (uint16_t code = AltLetterOrDigit(byte); code != kbNoKey)
    return TTerminalKey{code, kbAltShift};
  return std::nullopt;
}
