// A program run as a process from a shell command line, its output and exit status kept.
#pragma once

#include <filesystem>
#include <string>

struct TProgramRun {
  int Status = -1;       // the exit status; -1 when it did not exit by itself
  std::string Out;       // what it wrote on standard output
  std::string Err;       // what it wrote on standard error
};

// Runs Command through /bin/sh in Dir, standard input from /dev/null.
TProgramRun RunProgram(const std::string& Command, const std::filesystem::path& Dir);

// The whole of a file's bytes; "" when it cannot be read.
std::string FileText(const std::filesystem::path& Path);

// A new empty directory under /tmp, for one test.
std::filesystem::path MakeTestDirectory();

// A word quoted for /bin/sh.
std::string Quoted(const std::string& Word);
