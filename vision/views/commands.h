// Command codes of the framework (cm...), the platform's numbers. Commands 0..255 can
// be disabled; an application numbers its own from 100 up.
#pragma once

#include <cstdint>

// ---- standard commands
constexpr uint16_t cmValid = 0;
constexpr uint16_t cmQuit = 1;
constexpr uint16_t cmError = 2;
constexpr uint16_t cmMenu = 3;
constexpr uint16_t cmClose = 4;
constexpr uint16_t cmZoom = 5;
constexpr uint16_t cmResize = 6;
constexpr uint16_t cmNext = 7;
constexpr uint16_t cmPrev = 8;
constexpr uint16_t cmHelp = 9;

// ---- dialog results
constexpr uint16_t cmOK = 10;
constexpr uint16_t cmCancel = 11;
constexpr uint16_t cmYes = 12;
constexpr uint16_t cmNo = 13;
constexpr uint16_t cmDefault = 14;

// ---- application commands
constexpr uint16_t cmCut = 20;
constexpr uint16_t cmCopy = 21;
constexpr uint16_t cmPaste = 22;
constexpr uint16_t cmUndo = 23;
constexpr uint16_t cmClear = 24;
constexpr uint16_t cmTile = 25;
constexpr uint16_t cmCascade = 26;
constexpr uint16_t cmNew = 30;
constexpr uint16_t cmOpen = 31;
constexpr uint16_t cmSave = 32;
constexpr uint16_t cmSaveAs = 33;
constexpr uint16_t cmSaveAll = 34;
constexpr uint16_t cmChangeDir = 35;
constexpr uint16_t cmDosShell = 36;
constexpr uint16_t cmCloseAll = 37;

// ---- broadcasts
constexpr uint16_t cmReceivedFocus = 50;      // InfoPtr: the view that got the focus
constexpr uint16_t cmReleasedFocus = 51;      // InfoPtr: the view that lost it
constexpr uint16_t cmCommandSetChanged = 52;  // the enabled commands changed
constexpr uint16_t cmScrollBarChanged = 53;   // InfoPtr: the scroll bar
constexpr uint16_t cmScrollBarClicked = 54;   // InfoPtr: the scroll bar
constexpr uint16_t cmSelectWindowNum = 55;    // InfoPtr: the window number as an integer
constexpr uint16_t cmListItemSelected = 56;   // InfoPtr: the list viewer
constexpr uint16_t cmTimerExpired = 57;       // InfoPtr: the timer's id (TProgram::SetTimer)

// ---- dialogs
constexpr uint16_t cmRecordHistory = 60;      // broadcast: input lines store their text
constexpr uint16_t cmGrabDefault = 61;        // broadcast: a button takes the default role
constexpr uint16_t cmReleaseDefault = 62;     // broadcast: it gives it back

// ---- editors
constexpr uint16_t cmFind = 82;
constexpr uint16_t cmReplace = 83;
constexpr uint16_t cmSearchAgain = 84;

constexpr uint16_t cmCharLeft = 500;
constexpr uint16_t cmCharRight = 501;
constexpr uint16_t cmWordLeft = 502;
constexpr uint16_t cmWordRight = 503;
constexpr uint16_t cmLineStart = 504;
constexpr uint16_t cmLineEnd = 505;
constexpr uint16_t cmLineUp = 506;
constexpr uint16_t cmLineDown = 507;
constexpr uint16_t cmPageUp = 508;
constexpr uint16_t cmPageDown = 509;
constexpr uint16_t cmTextStart = 510;
constexpr uint16_t cmTextEnd = 511;
constexpr uint16_t cmNewLine = 512;
constexpr uint16_t cmBackSpace = 513;
constexpr uint16_t cmDelChar = 514;
constexpr uint16_t cmDelWord = 515;
constexpr uint16_t cmDelStart = 516;
constexpr uint16_t cmDelEnd = 517;
constexpr uint16_t cmDelLine = 518;
constexpr uint16_t cmInsMode = 519;
constexpr uint16_t cmStartSelect = 520;
constexpr uint16_t cmHideSelect = 521;
constexpr uint16_t cmIndentMode = 522;
constexpr uint16_t cmUpdateTitle = 523;       // broadcast: an editor's file name changed
