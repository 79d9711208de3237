// TCompileRecordFile: the file in which the bundled interpreter records the compiler's
// messages during one Make, named to it through VELDOR_MESSAGES while the object lives.
#pragma once

#include <string>

#include "tools/command/compiler_messages.h"

class TCompileRecordFile {
public:
  // Makes an empty file of its own in the temporary directory and names it in the
  // environment; without a file (no room, no directory) Make goes on unrecorded.
  TCompileRecordFile();
  // Gives the environment back as it was and removes the file.
  ~TCompileRecordFile();
  TCompileRecordFile(const TCompileRecordFile&) = delete;
  TCompileRecordFile& operator=(const TCompileRecordFile&) = delete;

  // What was recorded; Status -1 when nothing was (another compiler than Free Pascal ran,
  // or the interpreter was stopped, or memory ran out).
  TCompileRecord Read() const noexcept;

private:
  std::string Path;                    // "" when no file could be made
  bool HadValue = false;               // VELDOR_MESSAGES was set before, to OldValue
  std::string OldValue;
};
