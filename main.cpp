// veldor: the grammar workbench. Reads its command line, runs the application on the
// terminal until the user quits, then writes the exit message on the restored screen.
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dos/print_str.h"
#include "veldor_version.h"
#include "vision/platform/ncurses_backend.h"
#include "workbench/grammar_app.h"
#include "workbench/installed_files.h"
#include "workbench/quick_wait.h"
#include "workbench/start_files.h"

namespace {

constexpr int ExitUsage = 2;

constexpr const char* UsageText =
    "usage: veldor [--] [FILE...]\n"
    "Starts the grammar workbench in this terminal, with each FILE opened in a grammar\n"
    "window (a name without an extension gets .GRM; a new name opens an empty window).\n"
    "  --help     show this text\n"
    "  --version  show the release\n";

void PrintUsage(std::FILE* Stream) {
  std::fputs(UsageText, Stream);
  const std::string Examples = ExamplesDirectory();
  if (!Examples.empty()) std::fprintf(Stream, "Example grammars: %s\n", Examples.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> Files;
  bool Options = true;  // until "--": a name after it may begin with "-"
  for (int I = 1; I < argc; ++I) {
    const std::string_view Arg = argv[I];
    if (Options && Arg == "--help") {
      PrintUsage(stdout);
      return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : ExitUsage;
    }
    if (Options && Arg == "--version") {
      std::printf("%s\n", VersionText);
      return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : ExitUsage;
    }
    if (Options && Arg == "--") {
      Options = false;
    } else if (Options && Arg.starts_with("-")) {
      std::fprintf(stderr, "veldor: unknown option %s\n", argv[I]);
      PrintUsage(stderr);
      return ExitUsage;
    } else {
      Files.emplace_back(Arg);
    }
  }
  auto Terminal = std::make_unique<NcursesBackend>();
  if (!Terminal->Valid()) {
    std::fputs("veldor: standard input and output must be a terminal\n", stderr);
    return 1;
  }
  TakeQuickWaitFromEnvironment();
  {
    TGrammarApp App(std::move(Terminal));
    OpenStartFiles(Files);
    App.Run();
  }
  // No line break after the message: what the shell writes next follows on the same line.
  PrintStr(ExitMessage);
  return 0;
}
