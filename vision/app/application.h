// TApplication: the program with the standard application commands: Tile,
// Cascade and the DOS shell, and Suspend/Resume around a child program.
#pragma once

#include "vision/app/program.h"

class TApplication : public TProgram {
 public:
  explicit TApplication(std::unique_ptr<Backend> backend);

  // Serves cmTile, cmCascade and cmDosShell after the program's own handling.
  void HandleEvent(TEvent& event) override;

  // Leaves the screen to a child program, and takes it back with a full redraw.
  virtual void Suspend();
  virtual void Resume();
  // Runs the command interpreter ($COMSPEC, else $SHELL, else /bin/sh) with no
  // arguments on the restored terminal, then redraws.
  void DosShell();
  // Written just before the command interpreter starts.
  virtual void WriteShellMsg();

  // The desktop area that Tile and Cascade arrange windows in.
  virtual TRect GetTileRect();
  void Tile();
  void Cascade();
};
