// TApplication: tiling and cascading the desktop's windows, and the DOS shell.
#include "vision/app/application.h"

#include "dos/exec.h"
#include "dos/get_env.h"
#include "dos/print_str.h"
#include "vision/app/desktop.h"
#include "vision/platform/backend.h"

namespace {

// Serves the commands the base program leaves over: the layouts go to the desktop, and the shell
// runs as a child between Suspend and Resume. That order lets the message and the child use the
// plain terminal.
constexpr const char* shellMessage = "Type EXIT to return...";

std::string CommandInterpreter() {
  for (const char* variable : {"COMSPEC", "SHELL"}) {
    std::string path = GetEnv(variable);
    // A variable that is set but empty counts as missing, so the search goes on.
    if (!path.empty()) return path;
  }
  return "/bin/sh";
}

}  // namespace

TApplication::TApplication(std::unique_ptr<Backend> backend) : TProgram(std::move(backend)) {}

void TApplication::HandleEvent(TEvent& event) {
  TProgram::HandleEvent(event);
  if (event.What != evCommand) return;
  switch (event.Command) {
    case cmDosShell: DosShell(); break;
    case cmCascade: Cascade(); break;
    case cmTile: Tile(); break;
    default: return;
  }
  ClearEvent(event);
}

void TApplication::Suspend() { Screen().Suspend(); }

void TApplication::Resume() {
  Screen().Resume();
  ResizeToScreen();  // the terminal may have changed size meanwhile
  Redraw();
}

void TApplication::WriteShellMsg() { PrintStr(std::string(shellMessage) + "\n"); }

void TApplication::DosShell() {
  Suspend();
  WriteShellMsg();
  SwapVectors();
  Exec(CommandInterpreter(), {});
  // Pairs with the call before Exec and swaps back what that one exchanged.
  SwapVectors();
  Resume();
}

TRect TApplication::GetTileRect() { return DeskTop->GetExtent(); }

void TApplication::Tile() {
  // With no desktop the command does nothing, and GetTileRect, which dereferences it, is not
  // called.
  if (DeskTop != nullptr) DeskTop->Tile(GetTileRect());
}

void TApplication::Cascade() {
  if (DeskTop != nullptr) DeskTop->Cascade(GetTileRect());
}
