// helpc: compiles a help source into a help file.
//   helpc SOURCE OUTPUT
// Exit codes: 0 written; 1 errors in the source (each reported as
// SOURCE:LINE: error: TEXT, nothing written); 2 wrong arguments or a file that
// cannot be read or written.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "dos/file_replacement.h"
#include "tools/helpc/help_source.h"
#include "vision/help/help_file_writer.h"

namespace {

constexpr int kExitOk = 0;
constexpr int kExitSourceErrors = 1;
constexpr int kExitFailure = 2;

bool ReadSource(const char* name, std::string& text) {
  std::ifstream in(name, std::ios::binary);
  if (!in) return false;
  std::ostringstream content;
  content << in.rdbuf();
  text = content.str();
  return !in.bad();
}

// Writes beside the output first, under a name of its own, so that a failed run leaves the
// earlier file and no half file.
bool WriteOutput(const std::string& output, const THelpSource& source) {
  TFileReplacement file;
  if (!file.Begin(output)) return false;
  bool written = false;
  {
    TDosStream stream(file.TempName(), stCreate);
    written = stream.Status == stOk && WriteHelpFile(stream, source.Topics, source.Index);
  }
  return written && file.Commit();
}

int Run(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: helpc SOURCE OUTPUT\n";
    return kExitFailure;
  }
  std::string text;
  if (!ReadSource(argv[1], text)) {
    std::cerr << "helpc: cannot read " << argv[1] << "\n";
    return kExitFailure;
  }
  const THelpSource source = CompileHelpSource(text);
  for (const THelpSourceError& error : source.Errors) {
    std::cerr << argv[1] << ":" << error.Line << ": error: " << error.Message << "\n";
  }
  if (!source.Errors.empty()) return kExitSourceErrors;
  if (!WriteOutput(argv[2], source)) {
    std::cerr << "helpc: cannot write " << argv[2] << "\n";
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "helpc: " << error.what() << "\n";
    return kExitFailure;
  }
}
