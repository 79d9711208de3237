// The broadcasts by which the inspector windows are found; each window answers its own
// for the grammar of CompiledWindow. workbench/commands.h lists them with the rest.
#pragma once

#include <cstdint>

inline constexpr uint16_t cmFindSyntaxTree = 209;   // answered by TSyntaxTreeWindow
inline constexpr uint16_t cmFindPonctuation = 210;  // answered by TPonctuationWindow
inline constexpr uint16_t cmFindKeyWords = 211;     // answered by TKeyWordsWindow
