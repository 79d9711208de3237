// MessageBox and MessageBoxRect: a modal box with a title for its kind, a
// centred text and up to four buttons; returns the command of the button chosen
// (cmCancel for Esc). InputBox asks for one line of text.
#pragma once

#include <cstdint>
#include <string>

#include "vision/objects/rect.h"

inline constexpr uint16_t mfWarning = 0x0000;
inline constexpr uint16_t mfError = 0x0001;
inline constexpr uint16_t mfInformation = 0x0002;
inline constexpr uint16_t mfConfirmation = 0x0003;
inline constexpr uint16_t mfInsertInApp = 0x0080;  // centre on the whole screen, not the desktop
inline constexpr uint16_t mfYesButton = 0x0100;
inline constexpr uint16_t mfNoButton = 0x0200;
inline constexpr uint16_t mfOKButton = 0x0400;
inline constexpr uint16_t mfCancelButton = 0x0800;
inline constexpr uint16_t mfYesNoCancel = mfYesButton | mfNoButton | mfCancelButton;
inline constexpr uint16_t mfOKCancel = mfOKButton | mfCancelButton;

// A 40×9 box centred on the desktop.
uint16_t MessageBox(const std::string& msg, uint16_t options);
// The box in bounds (desktop coordinates); helpCtx is the box's help context, the page F1
// shows while it is up.
uint16_t MessageBoxRect(const TRect& bounds, const std::string& msg, uint16_t options,
                        uint16_t helpCtx = 0);

// A box titled title with a label and an input line of at most limit
// characters; value is the text shown and, after OK, the text typed.
// Returns cmOK or cmCancel.
uint16_t InputBox(const std::string& title, const std::string& label, std::string& value,
                  int limit);
