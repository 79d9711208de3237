// The about box of the ≡ menu, centred in the desktop whatever its height.
#pragma once

inline constexpr const char* AboutText =
    "\x03VELDOR\x0D\x0D\x03" "Compiler's Compiler\x0D\x0D\x03" "release 2.0";

void ShowAbout();
