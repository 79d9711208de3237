// TPtySession: one program on a pseudo-terminal of its own, every byte it writes kept, so a
// test can read how it left the terminal (modes switched off after they were last switched
// on, the line settings back) and signal it as a user or the system would.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <string>
#include <vector>

class TPtySession {
public:
  // Starts Program in Dir on a fresh 80x25 terminal with TERM=xterm-256color, every signal at
  // its default and no core files; stdin, stdout and stderr are the terminal.
  TPtySession(const std::string& Program, const std::string& Dir);
  ~TPtySession();
  TPtySession(const TPtySession&) = delete;
  TPtySession& operator=(const TPtySession&) = delete;

  pid_t Pid() const { return Child; }
  void Type(const std::string& Bytes);
  // Reads until the output from byte From on holds Text; false after TimeoutMs.
  bool WaitFor(const std::string& Text, int TimeoutMs = 10000, size_t From = 0);
  // Reads until the program ends; its wait status, -1 after TimeoutMs.
  int WaitForExit(int TimeoutMs = 10000);
  bool Running();
  const std::string& Output() const { return Bytes; }
  // The terminal's line settings now, and as they were before the program started.
  struct termios Settings() const;
  const struct termios& SettingsBefore() const { return Before; }

private:
  // Reads what there is, waiting TimeoutMs for the first byte; false once the other side is
  // closed and all of it read.
  bool ReadSome(int TimeoutMs);
  int Master = -1;
  pid_t Child = -1;
  int Status = -1;
  bool Ended = false;
  std::string Bytes;
  struct termios Before {};
};

// The private modes (mouse 1000/1002/1006, bracketed paste 2004, alternate screen 1049) that
// Output leaves switched on: set after their last reset.
std::vector<int> ModesLeftOn(const std::string& Output);
