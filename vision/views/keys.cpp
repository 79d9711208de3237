// Key code helpers: Alt and Ctrl codes of characters, and the WordStar diamond.
#include "vision/views/keys.h"

#include <cctype>

namespace {

// Alt codes carry the scan code of the key: the letters in keyboard order.
constexpr const char* AltLetters = "QWERTYUIOP\0\0\0\0ASDFGHJKL\0\0\0\0\0ZXCVBNM";
// Position in AltLetters plus this gives the scan code: 'A' is at 14, and 0x10 + 14 is 0x1E, the
// high byte of kbAltA.
constexpr int AltLettersFirstScan = 0x10;
// The length is spelled out because the string contains zero bytes for keys that are not letters,
// where strlen would stop.
constexpr int AltLettersLength = 0x33 - 0x10;
// Alt+Space stands for the system menu's title, the character 0xF0 (≡).
constexpr char SystemMenuChar = '\xF0';

}  // namespace

uint16_t GetAltCode(char c) {
  if (c == SystemMenuChar) {
    return kbAltSpace;
  }
  const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (up >= '1' && up <= '9') {
    // The digit codes are 0x100 apart: '3' gives 0x7800 + 0x0200, which is kbAlt3. Zero follows
    // nine on the keyboard, so it is handled separately.
    return static_cast<uint16_t>(kbAlt1 + ((up - '1') << 8));
  }
  if (up == '0') {
    return kbAlt0;
  }
  if (up < 'A' || up > 'Z') {
    return kbNoKey;
  }
  for (int i = 0; i < AltLettersLength; ++i) {
    if (AltLetters[i] == up) {
      return static_cast<uint16_t>((AltLettersFirstScan + i) << 8);
    }
  }
  return kbNoKey;
}

char GetAltChar(uint16_t keyCode) {
  // Alt codes have an empty low byte; anything else carries a character.
  if ((keyCode & 0xFF) != 0) {
    return 0;
  }
  if (keyCode == kbAltSpace) {
    return SystemMenuChar;
  }
  const int scan = keyCode >> 8;
  if (keyCode >= kbAlt1 && keyCode <= kbAlt9) {
    return static_cast<char>('1' + (scan - (kbAlt1 >> 8)));
  }
  if (keyCode == kbAlt0) {
    return '0';
  }
  const int i = scan - AltLettersFirstScan;
  if (i >= 0 && i < AltLettersLength) {
    // Gaps in the table hold zero, which is also the answer for no character.
    return AltLetters[i];
  }
  return 0;
}

uint16_t GetCtrlCode(char c) {
  const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (up < 'A' || up > 'Z') {
    return kbNoKey;
  }
  // Letters count from 1, so 'S' gives 19, or 0x13, which is kbCtrlS.
  return static_cast<uint16_t>(up - 'A' + 1);
}

char GetCtrlChar(uint16_t keyCode) {
  // The whole code is compared, so kbTab (0x0F09) is not taken for Ctrl+I (0x0009).
  if (keyCode >= kbCtrlA && keyCode <= kbCtrlZ) {
    return static_cast<char>('A' + keyCode - 1);
  }
  return 0;
}

uint16_t CtrlToArrow(uint16_t keyCode) {
  struct Pair {
    uint16_t Ctrl;
    uint16_t Arrow;
  };
  static constexpr Pair Diamond[] = {
      {kbCtrlS, kbLeft}, {kbCtrlD, kbRight}, {kbCtrlE, kbUp},       {kbCtrlX, kbDown},
      {kbCtrlA, kbCtrlLeft}, {kbCtrlF, kbCtrlRight}, {kbCtrlR, kbPgUp}, {kbCtrlC, kbPgDn},
      {kbCtrlG, kbDel},  {kbCtrlV, kbIns},   {kbCtrlH, kbBack},
  };
  for (const Pair& p : Diamond) {
    // Full codes are matched here too: 0x0008 becomes kbBack, while kbBack itself passes through
    // unchanged.
    if (p.Ctrl == keyCode) {
      return p.Arrow;
    }
  }
  return keyCode;
}
