// The broadcasts by which the windows beside the editors are found: the three inspectors
// answer theirs for the grammar of CompiledWindow, the Messages and First/Follow windows
// always; and the messages those windows exchange. workbench/commands.h lists them with
// the rest.
#pragma once

#include <cstdint>
#include <string>

inline constexpr uint16_t cmFindSyntaxTree = 209;   // answered by TSyntaxTreeWindow
inline constexpr uint16_t cmFindPonctuation = 210;  // answered by TPonctuationWindow
inline constexpr uint16_t cmFindKeyWords = 211;     // answered by TKeyWordsWindow
inline constexpr uint16_t cmFindMessages = 212;     // answered by TMessagesWindow, whatever it shows
inline constexpr uint16_t cmFindFirstFollow = 213;  // answered by TFirstFollowWindow, whatever it shows
inline constexpr uint16_t cmFindSyntaxDiagram = 215;  // answered by TSyntaxDiagramWindow
// Sent to a grammar window, InfoPtr a TSourcePos: it puts its cursor there.
inline constexpr uint16_t cmShowGrammarPlace = 216;
inline constexpr uint16_t cmFindTryWindow = 214;    // answered by the TTryWindow of InfoPtr, a TGrammarSource
// Sent by a grammar window whose file has just been saved; InfoPtr is its TGrammarSource.
inline constexpr uint16_t cmGrammarSaved = 230;
// Sent by a grammar window saved under another name; InfoPtr is a TGrammarRetitled.
inline constexpr uint16_t cmGrammarRetitled = 231;
// Sent to a window, InfoPtr a uint32_t: a window that belongs to a grammar window (Messages,
// First/Follow) sets it to that window's serial number and clears the event.
inline constexpr uint16_t cmGrammarOfWindow = 232;

// Sent to the desktop, InfoPtr a uint32_t: answered by the grammar window of that serial number.
inline constexpr uint16_t cmFindGrammarWindow = 233;

struct TGrammarRetitled {
  uint32_t Serial;                     // of the grammar window
  std::string OldTitle;                // its full file names before and after
  std::string NewTitle;
};

// The Try window's own commands, from its keys and its status line.
inline constexpr uint16_t cmTryRun = 1150;         // F9, Ctrl+Enter: run the input now
inline constexpr uint16_t cmTryPageClicked = 1151; // broadcast: a page name was clicked
inline constexpr uint16_t cmTryGrammarPlace = 1152; // F4: the focused line's place in the grammar
inline constexpr uint16_t cmTryExamples = 1153;    // Alt+M: the Examples page
inline constexpr uint16_t cmTryClasses = 1154;     // Alt+C: the token classes dialog
