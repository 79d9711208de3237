// Commands of the file and change-directory dialogs, the platform's numbers.
#pragma once

#include <cstdint>

constexpr uint16_t cmFileOpen = 800;           // the Open and OK buttons of a file dialog
constexpr uint16_t cmFileReplace = 801;        // its Replace button
constexpr uint16_t cmFileClear = 802;          // its Clear button
constexpr uint16_t cmFileInit = 803;
constexpr uint16_t cmChDir = 804;              // the Chdir button of the change-directory dialog
constexpr uint16_t cmRevert = 805;             // its Revert button
constexpr uint16_t cmFileFocused = 806;        // broadcast: InfoPtr the focused TSearchRec
constexpr uint16_t cmFileDoubleClicked = 807;  // broadcast: an entry of the file list chosen
