// Help contexts of the framework (hc...), the platform's numbers: the standard File,
// Edit and Window menu entries. An application numbers its own contexts elsewhere.
#pragma once

#include <cstdint>

constexpr uint16_t hcNoContext = 0;
constexpr uint16_t hcDragging = 1;  // while a view is moved or resized

// ---- File menu
constexpr uint16_t hcNew = 0xFF01;
constexpr uint16_t hcOpen = 0xFF02;
constexpr uint16_t hcSave = 0xFF03;
constexpr uint16_t hcSaveAs = 0xFF04;
constexpr uint16_t hcSaveAll = 0xFF05;
constexpr uint16_t hcChangeDir = 0xFF06;
constexpr uint16_t hcDosShell = 0xFF07;
constexpr uint16_t hcExit = 0xFF08;

// ---- Edit menu
constexpr uint16_t hcUndo = 0xFF10;
constexpr uint16_t hcCut = 0xFF11;
constexpr uint16_t hcCopy = 0xFF12;
constexpr uint16_t hcPaste = 0xFF13;
constexpr uint16_t hcClear = 0xFF14;

// ---- Window menu
constexpr uint16_t hcTile = 0xFF20;
constexpr uint16_t hcCascade = 0xFF21;
constexpr uint16_t hcCloseAll = 0xFF22;
constexpr uint16_t hcResize = 0xFF23;
constexpr uint16_t hcZoom = 0xFF24;
constexpr uint16_t hcNext = 0xFF25;
constexpr uint16_t hcPrev = 0xFF26;
constexpr uint16_t hcClose = 0xFF27;
