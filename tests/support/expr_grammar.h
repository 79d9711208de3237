// The expression grammar the workbench and inspector tests generate: punctuation,
// a repetition, alternatives, an option and rule references, in a few lines.
#pragma once

inline constexpr const char* ExprGrammar =
    "@ A small expression grammar @\r\n"
    "'+' = Plus .\r\n"
    "'(' = LParen .\r\n"
    "')' = RParen .\r\n"
    "expr = term { '+' term } .\r\n"
    "term = Number | '(' expr ')' | [ MINUS ] Ident .\r\n";
