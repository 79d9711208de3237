// How the bundled command interpreter reads its words: no words starts a shell,
// "/C PROGRAM ARGS..." runs one program, and a missing TPC becomes Free Pascal.
#pragma once

#include <string>
#include <vector>

struct TCommandLine {
  enum class TKind { Shell, Run, Nothing };
  TKind Kind = TKind::Shell;
  std::vector<std::string> Words;      // Run: the program, then its arguments
};

// Reads the words after the program's own name. "/C" (any case) must come first to run
// a program; any other first word is taken as the program itself, as "/C" were there.
TCommandLine ParseCommandLine(const std::vector<std::string>& Args);

// True when Program names the Turbo Pascal compiler: TPC or TPC.EXE in any case, after
// any directory written with "/" or "\".
bool IsTurboPascalCompiler(const std::string& Program);

// The Free Pascal words that stand in for a TPC command: "fpc", "-Mtp" and every argument
// that names a .PAS file (any case); the Turbo Pascal options ("/C/F/T...") are dropped.
std::vector<std::string> FreePascalWords(const std::vector<std::string>& TpcWords);
