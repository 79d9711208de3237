// The one table from terminal key sequences to kb... codes: CSI and SS3 sequences
// with xterm's modifier parameter, the rxvt and Linux-console variants, and control bytes.
#pragma once

#include <cstdint>
#include <optional>

struct TTerminalKey {
  uint16_t KeyCode;
  uint8_t KeyShift;  // kbShift, kbCtrlShift, kbAltShift bits

  friend constexpr bool operator==(TTerminalKey, TTerminalKey) = default;
};

// xterm's modifier parameter: 1 + shift(1) + alt(2) + ctrl(4); 1 or absent is none.
uint8_t ModifierToShift(int modifier);

// CSI number ~ (with an optional modifier): Ins, Del, Home, End, PgUp, PgDn, F1-F12,
// and the F13-F20 that some terminals send for Shift+F3..Shift+F10. rxvt's final
// '$' (Shift) and '^' (Ctrl) come as extraShift.
std::optional<TTerminalKey> TildeKey(int number, uint8_t shift);
// CSI or SS3 with a final letter: arrows A-D, Home H, End F, F1-F4 as P-S, Shift+Tab Z,
// rxvt's lower-case a-d (Shift+arrows from CSI, Ctrl+arrows from SS3).
std::optional<TTerminalKey> LetterKey(char final, uint8_t shift, bool fromSs3);
// The Linux console's CSI [ A..E for F1..F5.
std::optional<TTerminalKey> ConsoleFunctionKey(char final);
// A single byte below 0x20 or 0x7F: Enter, Tab, Backspace, Ctrl+letters. Esc is not
// decided here; bytes with no key (NUL, 0x1C-0x1F) give nothing.
std::optional<TTerminalKey> ControlByteKey(uint8_t byte);
// Esc followed by a printable character: Alt+letter, Alt+digit, Alt+minus, Alt+equal,
// Alt+Space; other characters give nothing.
std::optional<TTerminalKey> AltCharKey(uint8_t byte);
// Adds the modifiers in shift to a plain key: Shift+F6 becomes kbShiftF6, Ctrl+Left
// kbCtrlLeft, Shift+Del kbShiftDel; the shift bits stay set beside the code.
TTerminalKey WithModifiers(uint16_t plain, uint8_t shift);
