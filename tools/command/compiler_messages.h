// The compiler's messages as the bundled interpreter records them for Make: read from Free
// Pascal's output lines, kept one a line in the file named by VELDOR_MESSAGES, with the
// compiler's exit status last. The interpreter writes the record; the workbench reads it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The environment variable through which the workbench names the record file.
inline constexpr const char* MessagesVariable = "VELDOR_MESSAGES";

struct TCompilerMessage {
  std::string File;                    // as the compiler named it; "" when it named none
  uint32_t Line = 0;                   // from 1; 0: no place
  uint32_t Col = 0;                    // from 1; 0: the line alone
  std::string Severity;                // "error", "warning" or "note"
  std::string Text;
};

struct TCompileRecord {
  std::vector<TCompilerMessage> Messages;  // in the compiler's order
  int Status = -1;                     // the compiler's exit status; -1: the record is cut short
};

// One line of Free Pascal's output as a message: "FILE(LINE,COL) Kind: text", "FILE(LINE)
// Kind: text" or "Kind: text", Kind being Error, Fatal, Warning, Note or Hint. False for any
// other line, and for the lines that only wind up a failed run ("There were 2 errors ...",
// "Compilation aborted", "... returned an error exitcode").
bool ReadFreePascalLine(std::string_view Line, TCompilerMessage& Message);

// The record's lines: one per message, then the status line.
std::string MessageRecordLine(const TCompilerMessage& Message);
std::string StatusRecordLine(int Status);
// The record from its text; lines it does not know are passed over.
TCompileRecord ReadCompileRecord(std::string_view Text);
