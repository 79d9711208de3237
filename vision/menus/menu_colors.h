// The colour pairs of menu entries and status line keys, as indices into CMenuView and
// CStatusLine (which agree): used by the menu bar, the menu boxes and the status line.
#pragma once

#include <cstdint>

constexpr uint16_t menuColorNormal = 0x0301;
constexpr uint16_t menuColorSelect = 0x0604;
constexpr uint16_t menuColorDisabled = 0x0202;
constexpr uint16_t menuColorSelectDisabled = 0x0505;

// An entry or key greyed while its command is disabled, lit while highlighted.
constexpr uint16_t MenuEntryColors(bool enabled, bool highlighted) {
  if (!enabled) return highlighted ? menuColorSelectDisabled : menuColorDisabled;
  return highlighted ? menuColorSelect : menuColorNormal;
}
