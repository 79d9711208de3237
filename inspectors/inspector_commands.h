// The broadcasts by which the inspector windows are found; each window answers its own
// for the grammar of CompiledWindow, the Messages window always. workbench/commands.h
// lists them with the rest.
#pragma once

#include <cstdint>

inline constexpr uint16_t cmFindSyntaxTree = 209;   // answered by TSyntaxTreeWindow
inline constexpr uint16_t cmFindPonctuation = 210;  // answered by TPonctuationWindow
inline constexpr uint16_t cmFindKeyWords = 211;     // answered by TKeyWordsWindow
inline constexpr uint16_t cmFindMessages = 212;     // answered by TMessagesWindow, whatever it shows
inline constexpr uint16_t cmFindFirstFollow = 213;  // answered by TFirstFollowWindow, whatever it shows
inline constexpr uint16_t cmFindSyntaxDiagram = 215;  // answered by TSyntaxDiagramWindow
// Sent to a grammar window, InfoPtr a TSourcePos: it puts its cursor there.
inline constexpr uint16_t cmShowGrammarPlace = 216;
