// Flag families of views and events: event kinds and masks (ev), state (sf),
// options (of), grow modes (gf), drag modes (dm), group phases (ph), shadow geometry.
#pragma once

#include <cstdint>

// ---- event kinds (TEvent::What) and masks
constexpr uint16_t evNothing = 0x0000;
constexpr uint16_t evMouseDown = 0x0001;
constexpr uint16_t evMouseUp = 0x0002;
constexpr uint16_t evMouseMove = 0x0004;
constexpr uint16_t evMouseAuto = 0x0008;   // button held still: repeat
constexpr uint16_t evMouseWheel = 0x0020;  // Wheel holds the direction
constexpr uint16_t evKeyDown = 0x0010;
constexpr uint16_t evPaste = 0x0040;       // InfoPtr: const std::string* of pasted bytes
constexpr uint16_t evResize = 0x0080;      // from a backend only: Where holds the new size
constexpr uint16_t evCommand = 0x0100;
constexpr uint16_t evBroadcast = 0x0200;
constexpr uint16_t evMouse = 0x002F;       // positional events: sent to the view under Where
constexpr uint16_t evKeyboard = 0x0050;    // focused events, with evCommand
constexpr uint16_t evMessage = 0xFF00;

// ---- state (TView::State)
constexpr uint16_t sfVisible = 0x0001;
constexpr uint16_t sfCursorVis = 0x0002;
constexpr uint16_t sfCursorIns = 0x0004;   // block caret
constexpr uint16_t sfShadow = 0x0008;
constexpr uint16_t sfActive = 0x0010;
constexpr uint16_t sfSelected = 0x0020;
constexpr uint16_t sfFocused = 0x0040;
constexpr uint16_t sfDragging = 0x0080;
constexpr uint16_t sfDisabled = 0x0100;
constexpr uint16_t sfModal = 0x0200;
constexpr uint16_t sfDefault = 0x0400;
constexpr uint16_t sfExposed = 0x0800;     // on screen: visible, with every owner exposed

// ---- options (TView::Options)
constexpr uint16_t ofSelectable = 0x0001;
constexpr uint16_t ofTopSelect = 0x0002;
constexpr uint16_t ofFirstClick = 0x0004;
constexpr uint16_t ofFramed = 0x0008;
constexpr uint16_t ofPreProcess = 0x0010;
constexpr uint16_t ofPostProcess = 0x0020;
constexpr uint16_t ofBuffered = 0x0040;
constexpr uint16_t ofTileable = 0x0080;
constexpr uint16_t ofCenterX = 0x0100;
constexpr uint16_t ofCenterY = 0x0200;
constexpr uint16_t ofCentered = 0x0300;
constexpr uint16_t ofValidate = 0x0400;

// ---- grow modes (TView::GrowMode): which sides follow the owner's size change
constexpr uint8_t gfGrowLoX = 0x01;
constexpr uint8_t gfGrowLoY = 0x02;
constexpr uint8_t gfGrowHiX = 0x04;
constexpr uint8_t gfGrowHiY = 0x08;
constexpr uint8_t gfGrowAll = 0x0F;
constexpr uint8_t gfGrowRel = 0x10;        // in proportion to the owner's size

// ---- drag modes (TView::DragMode and DragView)
constexpr uint8_t dmDragMove = 0x01;
constexpr uint8_t dmDragGrow = 0x02;
constexpr uint8_t dmLimitLoX = 0x10;
constexpr uint8_t dmLimitLoY = 0x20;
constexpr uint8_t dmLimitHiX = 0x40;
constexpr uint8_t dmLimitHiY = 0x80;
constexpr uint8_t dmLimitAll = 0xF0;

// ---- group phases (TGroup::Phase)
constexpr uint8_t phFocused = 0;
constexpr uint8_t phPreProcess = 1;
constexpr uint8_t phPostProcess = 2;

// ---- shadows: a view with sfShadow darkens 2 columns to its right and 1 row below
constexpr int ShadowWidth = 2;
constexpr int ShadowHeight = 1;
