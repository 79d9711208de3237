// Make: compiles the generated .PAS of the active grammar window with TPC, run through the
// command interpreter while the workbench steps aside. Its words and messages live here.
#pragma once

#include <string>
#include <vector>

inline constexpr const char* MakeNoGrammarText =
    "\x03" "Cannot Make EXE/TPU File.\x0D\x03.GRM File Required";
inline constexpr const char* MakeNotGeneratedText =
    "\x03" "Cannot Make EXE/TPU File.\x0D\x03" "Generated .PAS File Required";

// "Dos Error #" + the number + " reported", centred.
std::string DosErrorText(int ADosError);

// The command tail as the interpreter's words: "/C", "D:\TP\BIN\TPC", "/C/F/TD:\TP\BIN" and the
// generated file Dir + Name + ".PAS" as one word, so no character of it is ever a separator.
std::vector<std::string> MakeTail(const std::string& Dir, const std::string& Name);

// The command interpreter to run: COMSPEC when set, else the bundled `command` that lies
// beside the program (ProgramDir ends in "/").
std::string CommandInterpreter(const std::string& ProgramDir);

// Make itself, dispatched for cmMake. Through the bundled interpreter, the compiler's
// messages and the result are shown in the Messages window once the workbench is back.
void MakeGeneratedFile();
