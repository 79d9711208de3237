// helpc: compiles a help source into a help file.
//   helpc SOURCE OUTPUT
// Exit codes: 0 written; 1 errors in the source (each reported as
// SOURCE:LINE: error: TEXT, nothing written); 2 wrong arguments or a file that
// cannot be read or written.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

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

// Writes beside the output first, so that a failed run leaves no half file.
bool WriteOutput(const std::string& output, const THelpSource& source) {
  const std::string temporary = output + ".tmp";
  bool written = false;
  {
    TDosStream stream(temporary, stCreate);
    written = stream.Status == stOk && WriteHelpFile(stream, source.Topics, source.Index);
  }
  if (written && std::rename(temporary.c_str(), output.c_str()) == 0) return true;
  std::remove(temporary.c_str());
  return false;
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
