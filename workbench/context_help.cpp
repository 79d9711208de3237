// The help request and the search for the help file.
#include "workbench/context_help.h"

#include "dos/dos_version.h"
#include "dos/fsearch.h"
#include "dos/fsplit.h"
#include "dos/get_env.h"
#include "dos/program_path.h"
#include "vision/app/program.h"
#include "vision/dialogs/message_box.h"
#include "vision/help/help_file.h"
#include "vision/help/help_window.h"
#include "vision/objects/dos_stream.h"
#include "workbench/help_contexts.h"

// Finds the help file and runs the help window modally over the application. ServeHelpRequest sets
// HelpActive for as long as the window or the error box is up: their events come through the same
// application, so a second cmHelp would otherwise open help inside help.
bool HelpActive = false;

namespace {

std::string HelpPlace;                 // where the next help window opens its topic

constexpr const char* OldProgramName = "VELDOR20.EXE";
constexpr const char* InstalledHelpDir = "../share/veldor";

// The program's own directory, without its trailing "/".
std::string ProgramDirectory() {
  // The low byte is the major version; below 3 the program is looked up along PATH instead.
  std::string Program = (DosVersion() & 0xFF) < 3 ? FSearch(OldProgramName, GetEnv("PATH")) : ProgramPath();
  std::string Dir, Name, Ext;
  FSplit(Program, Dir, Name, Ext);
  // "/usr/bin/" becomes "/usr/bin", but the root "/" keeps its slash.
  if (Dir.size() > 1 && Dir.back() == '/') Dir.pop_back();
  return Dir;
}

}  // namespace

void SetHelpPlace(std::string Text) { HelpPlace = std::move(Text); }

std::string LocateHelpFile() { return FindHelpFile(ProgramDirectory()); }

std::string FindHelpFile(const std::string& ProgramDir) {
  std::string Found = FSearch(HelpFileName, ProgramDir);
  // With an empty ProgramDir the joined path would start at the root directory, so it is not
  // tried.
  if (Found.empty() && !ProgramDir.empty())
    Found = FSearch(HelpFileName, ProgramDir + "/" + InstalledHelpDir);
  return Found;
}

void ServeHelpRequest(TEvent& Event) {
  if (HelpActive) return;
  HelpActive = true;
  auto* HelpFile = new THelpFile(new TDosStream(LocateHelpFile(), stOpenRead));
  if (HelpFile->Stream->Status != stOk) {
    MessageBox(NoHelpFileText, mfError | mfOKButton);
    delete HelpFile;
  } else {
    const uint16_t Page = HelpPageOf(Application->GetHelpCtx());
    auto* Help = new THelpWindow(HelpFile, Page);
    TView* Window = Application->ValidView(Help);
    if (Window != nullptr) {
      Help->Viewer->ScrollToLineStarting(HelpPlace);
      Window->HelpCtx = hcHelpWindow;
      Application->ExecView(Window);
      Destroy(Window);
    }
    Application->ClearEvent(Event);
  }
  HelpActive = false;
}
