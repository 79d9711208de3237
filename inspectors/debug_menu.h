// The Debug menu's operations: each opens its inspector on the last generated grammar,
// or says why it cannot.
#pragma once

#include <cstdint>

inline constexpr const char* NotCompiledText =
    "\x03" "A .GRM file has to be opened\x0D\x03" "and compiled first";

void ShowSyntaxTree();
void ShowKeyWords();
void ShowPonctuation();
// The syntax diagram window, made with help context AHelpCtx, or the open one brought forward.
void ShowSyntaxDiagram(uint16_t AHelpCtx);
