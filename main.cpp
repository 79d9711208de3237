// veldor: the grammar workbench. Runs the application on the terminal until the user
// quits, then writes the exit message on the restored screen.
#include <cstdio>
#include <memory>

#include "dos/print_str.h"
#include "vision/platform/ncurses_backend.h"
#include "workbench/grammar_app.h"

int main() {
  auto Terminal = std::make_unique<NcursesBackend>();
  if (!Terminal->Valid()) {
    std::fputs("veldor: standard input and output must be a terminal\n", stderr);
    return 1;
  }
  {
    TGrammarApp App(std::move(Terminal));
    App.Run();
  }
  // No line break after the message: what the shell writes next follows on the same line.
  PrintStr(ExitMessage);
  return 0;
}
