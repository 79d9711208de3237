// The workbench's own help contexts, carried by its menus and menu entries; the framework's
// standard entries keep hcNew ... hcClose (vision/views/help_contexts.h).
#pragma once

#include <cstdint>

inline constexpr uint16_t hcAbout = 1000;          // ≡ menu title and its About entry
inline constexpr uint16_t hcFileMenu = 1010;       // File menu title
inline constexpr uint16_t hcEditMenu = 1020;       // Edit menu title
inline constexpr uint16_t hcGenerate = 1030;       // Generate menu title and its Generate entry
inline constexpr uint16_t hcDebugMenu = 1040;      // Debug menu title
inline constexpr uint16_t hcOptionsMenu = 1050;    // Options menu title
inline constexpr uint16_t hcWindowMenu = 1060;     // Window menu title
inline constexpr uint16_t hcShowClipboard = 2021;  // Edit, Show Clipboard
inline constexpr uint16_t hcOutputStyle = 2031;    // Generate, Options
inline constexpr uint16_t hcMake = 2032;           // Generate, Make
inline constexpr uint16_t hcCheckGrammar = 2033;   // Generate, Check grammar
inline constexpr uint16_t hcGenerateRunnable = 2034;  // Generate, Generate runnable
inline constexpr uint16_t hcSyntaxTree = 2041;     // Debug, Syntax Tree
inline constexpr uint16_t hcKeyWords = 2042;       // Debug, Key Words
inline constexpr uint16_t hcPonctuation = 2043;    // Debug, Ponctuation
inline constexpr uint16_t hcFirstFollow = 2044;    // Debug, First/Follow
inline constexpr uint16_t hcTryInput = 2045;       // Debug, Try input
inline constexpr uint16_t hcSyntaxDiagram = 2046;  // Debug, Syntax diagram
inline constexpr uint16_t hcTryWindow = 2047;      // the Try window: its own status line and help page
inline constexpr uint16_t hcMessages = 2060;       // the Messages window
inline constexpr uint16_t hcMakeMessages = 2061;   // the Messages window after Make: its hint, the Make page
inline constexpr uint16_t hcHelpWindow = 2062;     // the help window: its own status line, no page
inline constexpr uint16_t hcFirstFollowWindow = 2063;  // the First/Follow window: its hint, the First/Follow page

// The help page of a context: that of the menu entry for a window's own context
// (hcMakeMessages, hcFirstFollowWindow), else the context itself.
constexpr uint16_t HelpPageOf(uint16_t Context) {
  return Context == hcMakeMessages ? hcMake : Context == hcFirstFollowWindow ? hcFirstFollow : Context;
}
inline constexpr uint16_t hcGenerationErrors = 3100;  // the error box of a generation run
inline constexpr uint16_t hcVideoMode = 2051;      // Options, Video
inline constexpr uint16_t hcSaveDesktop = 2052;    // Options, Save desktop
inline constexpr uint16_t hcLoadDesktop = 2053;    // Options, Load desktop
