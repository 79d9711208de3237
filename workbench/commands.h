// The workbench's own command numbers (100 to 114) and the broadcasts that find windows
// (208 and up, most in inspectors/inspector_commands.h). Numbers below 100 are the
// framework's (vision/views/commands.h).
#pragma once

#include <cstdint>

#include "inspectors/inspector_commands.h"  // cmFindSyntaxTree 209, cmFindPonctuation 210, cmFindKeyWords 211

inline constexpr uint16_t cmAbout = 100;          // ≡, About: the about box
inline constexpr uint16_t cmGenerate = 101;       // Generate, Generate; F9: the generation run
inline constexpr uint16_t cmSyntaxTree = 102;     // Debug, Syntax Tree
inline constexpr uint16_t cmPonctuation = 103;    // Debug, Ponctuation
inline constexpr uint16_t cmShowClipboard = 104;  // Edit, Show Clipboard
inline constexpr uint16_t cmVideoMode = 105;      // Options, Video: 25 / 43-50 lines
inline constexpr uint16_t cmSaveDesktop = 106;    // Options, Save desktop
inline constexpr uint16_t cmLoadDesktop = 107;    // Options, Load desktop
inline constexpr uint16_t cmOutputStyle = 108;    // Generate, Options: program or unit
inline constexpr uint16_t cmKeyWords = 109;       // Debug, Key Words
inline constexpr uint16_t cmMake = 110;           // Generate, Make: compile the .PAS
// Beyond the generator: the learner's tools.
inline constexpr uint16_t cmCheckGrammar = 111;   // Generate, Check grammar; Alt+F9
inline constexpr uint16_t cmFirstFollow = 112;    // Debug, First/Follow
inline constexpr uint16_t cmTryInput = 113;       // Debug, Try input
inline constexpr uint16_t cmSyntaxDiagram = 114;  // Debug, Syntax diagram
inline constexpr uint16_t cmGenerateRunnable = 115;  // Generate, Generate runnable; Shift+F9

inline constexpr uint16_t cmFindGrammar = 208;    // answered by a grammar editor window
