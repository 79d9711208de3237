// TButton: a push button with a shadow that issues its command when pressed by
// mouse, hot key, Space or Enter; greyed while its command is disabled.
#pragma once

#include <string>

#include "vision/views/view.h"

inline constexpr uint8_t bfNormal = 0x00;     // an ordinary button
inline constexpr uint8_t bfDefault = 0x01;    // pressed by Enter anywhere in the dialog
inline constexpr uint8_t bfLeftJust = 0x02;   // title on the left instead of centred
inline constexpr uint8_t bfBroadcast = 0x04;  // sends its command as a broadcast to the owner
inline constexpr uint8_t bfGrabFocus = 0x08;  // a click also focuses the button

class TButton : public TView {
 public:
  TButton(const TRect& bounds, const std::string& title, uint16_t command, uint8_t flags);

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  const TPalette* GetPalette() const override;
  void SetState(uint16_t state, bool enable) override;

  // Sends the command (or the broadcast), as a click on the button does.
  virtual void Press();
  // Marks this button as the one Enter presses (the focused button takes the
  // mark from the dialog's default button while it has the focus).
  void MakeDefault(bool enable);

  std::string Title;  // with ~hot~ marks
  uint16_t Command;
  uint8_t Flags;
  bool AmDefault;  // Enter presses this button now

 private:
  void DrawState(bool down);
  void PressIfEnabled();
};
