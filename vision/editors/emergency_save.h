// The emergency copies written when the terminal goes away or the program is told to stop:
// each unsaved text as NAME.SAV beside its file, else in $HOME, else in /tmp.
#pragma once

#include <string>
#include <vector>

class TEditCore;

struct TEmergencyText {
  const TEditCore* Text;   // the buffer to copy
  std::string FileName;    // full name of its file; empty for an untitled text
};

// Writes each text whole through a temporary file and a rename, so that a copy is either
// complete or absent. Returns the names written, in the order of Texts (empty where none could be).
std::vector<std::string> SaveEmergencyCopies(const std::vector<TEmergencyText>& Texts) noexcept;
