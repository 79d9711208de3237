// TTmuxSession: one program running in a detached tmux pane of a fixed size, driven by
// keys and read back as the pane's text.
#pragma once

#include <string>

class TTmuxSession {
public:
  // Starts Command in Dir on a private tmux server, in a pane of Width by Height.
  TTmuxSession(const std::string& Command, const std::string& Dir, int Width = 80, int Height = 25);
  ~TTmuxSession();
  TTmuxSession(const TTmuxSession&) = delete;
  TTmuxSession& operator=(const TTmuxSession&) = delete;

  static bool Available();             // tmux is installed

  void Keys(const std::string& KeyNames);   // tmux key names: "Enter", "M-f", "F9"
  void Type(const std::string& Text);       // literal text, every character typed
  std::string Screen();                     // the pane's rows, one line each
  void Resize(int Width, int Height);       // the terminal changes size, as a user drags it
  std::string Format(const std::string& Text);   // tmux's formats of the pane: "#{alternate_on}"
  // Waits until the screen holds Text; false after TimeoutMs milliseconds.
  bool WaitFor(const std::string& Text, int TimeoutMs = 10000);
  // Waits until the screen no longer holds Text; false after TimeoutMs milliseconds.
  bool WaitUntilGone(const std::string& Text, int TimeoutMs = 10000);
  // Waits until the screen is exactly Expected; false after TimeoutMs milliseconds.
  bool WaitForScreen(const std::string& Expected, int TimeoutMs = 10000);
  // The screen once the program has finished drawing it: the same in SteadyPolls + 1 polls in
  // a row (a third of a second), so that a redraw that tmux has taken in only in part, the
  // program held up in the middle of it on a busy machine, is never the one returned.
  std::string SteadyScreen(int TimeoutMs = 10000);
  static constexpr int SteadyPolls = 6;

private:
  std::string Run(const std::string& Arguments);
  // Polls the screen every 50 ms until Wanted says yes; false after TimeoutMs.
  template <class TWanted>
  bool Poll(TWanted Wanted, int TimeoutMs);
  std::string Server;                  // the -L socket name, private to this session
  std::string Socket;                  // the socket's path
};
