// The editor's key map: keys to editor commands, with the Ctrl+K (block) and Ctrl+Q (quick)
// prefixes of the WordStar tradition.
#pragma once

#include <cstdint>

constexpr int ksNone = 0;     // no prefix pending
constexpr int ksBlock = 1;    // Ctrl+K typed
constexpr int ksQuick = 2;    // Ctrl+Q typed

struct TEditorKey {
  uint16_t Command;   // the editor command, 0 when the key means nothing here
  int NextState;      // the prefix state after the key
};

// keyShift matters for Ins and Del (Shift: paste and cut, Ctrl: copy and clear).
TEditorKey ScanEditorKey(int keyState, uint16_t keyCode, uint8_t keyShift);
