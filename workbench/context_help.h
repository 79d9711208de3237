// F1 help: finding the help file and serving a cmHelp from the application's event source.
#pragma once

#include <string>

struct TEvent;

inline constexpr const char* HelpFileName = "VELDRHLP.HLP";
inline constexpr const char* NoHelpFileText = "\x03" "Could not open help file.";

extern bool HelpActive;                // true while a help window is open

// The help file: in the current directory, else beside the program, else in
// ../share/veldor from the program's directory (an installed program). "" when in none.
std::string LocateHelpFile();
// The same search from ProgramDir (without its trailing "/").
std::string FindHelpFile(const std::string& ProgramDir);

// The help window opened next shows its topic from the first line that begins with Text
// (a message's entry on its page), or from the top when none does or Text is empty.
void SetHelpPlace(std::string Text);

// Serves a cmHelp event: the modal help window for the application's current context, or
// the "Could not open help file." box (the event then stays). A request inside the help
// window is not served again.
void ServeHelpRequest(TEvent& Event);
