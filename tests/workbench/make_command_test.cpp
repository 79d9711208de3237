// Make's words, its messages and the choice of command interpreter.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "workbench/make_command.h"

namespace {

// Fixes the words Make passes on, the texts it shows and the interpreter it picks: COMSPEC when it
// is set and not empty, otherwise the file named command in the given directory.
TEST(MakeCommand, TheTailNamesTheCompilerItsOptionsAndTheFileAsOneWord) {
  EXPECT_EQ(MakeTail("/work/", "CALC"),
            (std::vector<std::string>{"/C", "D:\\TP\\BIN\\TPC", "/C/F/TD:\\TP\\BIN", "/work/CALC.PAS"}));
  // Blanks, semicolons and ampersands stay inside the one element, without quotes.
  EXPECT_EQ(MakeTail("/home/a b/x;y/", "E&F")[3], "/home/a b/x;y/E&F.PAS");
}

TEST(MakeCommand, TheDosErrorLineCarriesTheNumberInDecimal) {
  // The literal is split because a hex escape takes every hex digit after it: unsplit, the D of
  // Dos would become part of the character.
  EXPECT_EQ(DosErrorText(2), "\x03" "Dos Error #2 reported");
  EXPECT_EQ(DosErrorText(11), "\x03" "Dos Error #11 reported");
}

TEST(MakeCommand, TheRefusalsAreTwoCentredLines) {
  EXPECT_STREQ(MakeNoGrammarText, "\x03" "Cannot Make EXE/TPU File.\r\x03.GRM File Required");
  EXPECT_STREQ(MakeNotGeneratedText, "\x03" "Cannot Make EXE/TPU File.\r\x03" "Generated .PAS File Required");
}

TEST(MakeCommand, ComspecWinsAndOtherwiseTheBundledInterpreterIsUsed) {
  const char* Saved = std::getenv("COMSPEC");
  // The text is copied because setenv may invalidate the pointer from getenv; Saved then only
  // tells whether there was a value to put back.
  std::string Keep = Saved ? Saved : "";
  ::setenv("COMSPEC", "/opt/dos/COMMAND.COM", 1);
  EXPECT_EQ(CommandInterpreter("/usr/lib/veldor/"), "/opt/dos/COMMAND.COM");
  ::setenv("COMSPEC", "", 1);
  EXPECT_EQ(CommandInterpreter("/usr/lib/veldor/"), "/usr/lib/veldor/command");
  ::unsetenv("COMSPEC");
  EXPECT_EQ(CommandInterpreter("/build/"), "/build/command");
  if (Saved) ::setenv("COMSPEC", Keep.c_str(), 1);
}

}  // namespace
