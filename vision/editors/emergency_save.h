// The emergency copies written when the program must end with unsaved text: each text as
// NAME.SAV beside its file, else in $HOME, else in a private directory under $TMPDIR or /tmp.
// An earlier copy is never replaced: the next free name is taken (NAME.SV1 … NAME.S99).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class TEditCore;
class TFixedText;

struct TEmergencyText {
  const TEditCore* Text;   // the buffer to copy
  std::string FileName;    // full name of its file; empty for an untitled text
};

// Writes each text whole through a temporary file, so that a copy is either complete or
// absent; the smaller texts first, so that one too large for the disk stops no other. Returns
// the names written, in the order of Texts (empty where none could be).
std::vector<std::string> SaveEmergencyCopies(const std::vector<TEmergencyText>& Texts) noexcept;

// Takes $HOME and $TMPDIR for the fallbacks; called before any emergency, since a signal
// handler may not read the environment.
void PrepareEmergencyPlaces() noexcept;

// ---- async-signal-safe, for the crash rescue: no allocation, no lock, no stdio

// One text's copy: its full name in Copy, or false when no place would take it.
bool WriteEmergencyCopy(const char* FileName, std::string_view Front, std::string_view Back,
                        TFixedText& Copy) noexcept;
// "Unsaved text of /home/u/CALC.GRM kept in /home/u/CALC.SAV", or that it could not be kept
// when Copy is empty.
void EmergencyReport(const char* FileName, const TFixedText& Copy, TFixedText& Line) noexcept;
