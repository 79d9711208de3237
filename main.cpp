// veldor: the grammar workbench. Runs the application on the terminal until the user
// quits, then writes the exit message on the restored screen.
#include <cstdio>
#include <memory>

#include "dos/print_str.h"
#include "grammar/generation_state.h"
#include "vision/platform/ncurses_backend.h"
#include "workbench/grammar_app.h"

int main() {
  CompiledWindow = nullptr;
  OutputStyle = 0;
  auto Terminal = std::make_unique<NcursesBackend>();
  if (!Terminal->Valid()) {
    std::fputs("veldor: standard input and output must be a terminal\n", stderr);
    return 1;
  }
  {
    TGrammarApp App(std::move(Terminal));
    App.Run();
  }
  // DOS's command interpreter put its prompt on a new line after the message; a POSIX
  // shell does not, so the line break is written here.
  PrintStr(ExitMessage);
  return 0;
}
