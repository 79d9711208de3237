// TEvent: one flat record for every kind of event; the fields that matter follow What.
// Mouse positions are global (screen) coordinates; views convert with MakeLocal.
#pragma once

#include <cstdint>

#include "vision/objects/point.h"
#include "vision/views/keys.h"
#include "vision/views/view_flags.h"

// ---- mouse buttons (TEvent::Buttons)
constexpr uint8_t mbLeftButton = 0x01;
constexpr uint8_t mbRightButton = 0x02;
constexpr uint8_t mbMiddleButton = 0x04;

// ---- wheel directions (TEvent::Wheel)
constexpr uint8_t mwUp = 0x01;
constexpr uint8_t mwDown = 0x02;
constexpr uint8_t mwLeft = 0x04;
constexpr uint8_t mwRight = 0x08;

struct TEvent {
  uint16_t What = evNothing;  // ev... kind

  // evKeyDown: KeyCode is ScanCode * 256 + CharCode
  uint16_t KeyCode = kbNoKey;
  uint8_t CharCode = 0;       // code page 437 byte typed, 0 for a function key
  uint8_t ScanCode = 0;
  uint8_t KeyShift = 0;       // kbShift, kbCtrlShift, kbAltShift bits (mouse events too)

  // evMouse...
  uint8_t Buttons = 0;        // mbLeftButton, mbRightButton...
  bool Double = false;        // a double click
  uint8_t Wheel = 0;          // mwUp, mwDown... for evMouseWheel
  TPoint Where;               // global position

  // evCommand, evBroadcast (and evPaste's text)
  uint16_t Command = 0;
  void* InfoPtr = nullptr;    // set to the clearing view by ClearEvent
};

// ---- builders (inline: backends below the views use them too)
inline TEvent MakeKeyEvent(uint16_t keyCode, uint8_t keyShift = 0) {
  TEvent e;
  e.What = evKeyDown;
  e.KeyCode = keyCode;
  e.CharCode = static_cast<uint8_t>(keyCode & 0xFF);
  e.ScanCode = static_cast<uint8_t>(keyCode >> 8);
  e.KeyShift = keyShift;
  return e;
}

inline TEvent MakeCommandEvent(uint16_t command, void* info = nullptr) {
  TEvent e;
  e.What = evCommand;
  e.Command = command;
  e.InfoPtr = info;
  return e;
}

inline TEvent MakeBroadcastEvent(uint16_t command, void* info = nullptr) {
  TEvent e = MakeCommandEvent(command, info);
  e.What = evBroadcast;
  return e;
}

inline TEvent MakeMouseEvent(uint16_t what, TPoint where, uint8_t buttons = mbLeftButton,
                             bool isDouble = false) {
  TEvent e;
  e.What = what;
  e.Where = where;
  e.Buttons = buttons;
  e.Double = isDouble;
  return e;
}

// The screen's new size, from a backend.
inline TEvent MakeResizeEvent(TPoint size) {
  TEvent e;
  e.What = evResize;
  e.Where = size;
  return e;
}
