// TVeldorcProcess: a test that runs build/veldorc as a process in a directory of its
// own, with what it wrote on stdout and stderr and its exit status.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/grammar/file_bytes.h"

namespace fs = std::filesystem;

struct TRun {
  int Status = -1;
  std::string Out;
  std::string Err;
};

class TVeldorcProcess : public ::testing::Test {
protected:
  void SetUp() override {
    char Template[] = "/tmp/veldorc-run-XXXXXX";
    ASSERT_NE(mkdtemp(Template), nullptr);
    Dir = Template;
  }
  void TearDown() override { fs::remove_all(Dir); }

  void Write(const std::string& Name, const std::string& Text) {
    std::ofstream(Dir / Name, std::ios::binary) << Text;
  }

  // veldorc with Args, run in Dir.
  TRun Run(const std::vector<std::string>& Args) {
    const fs::path OutFile = Dir / "stdout.txt", ErrFile = Dir / "stderr.txt";
    const pid_t Child = fork();
    if (Child == 0) {
      const int Out = open(OutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      const int Err = open(ErrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (Out < 0 || Err < 0 || dup2(Out, 1) < 0 || dup2(Err, 2) < 0 || chdir(Dir.c_str()) != 0)
        _exit(127);
      static std::string Program = VELDOR_BINARY_DIR "/veldorc";
      std::vector<std::string> Copies = Args;
      std::vector<char*> Argv{Program.data()};
      for (std::string& Arg : Copies) Argv.push_back(Arg.data());
      Argv.push_back(nullptr);
      execv(Program.c_str(), Argv.data());
      _exit(127);
    }
    int Status = 0;
    waitpid(Child, &Status, 0);
    TRun R;
    R.Status = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
    R.Out = ReadBytes(OutFile);
    R.Err = ReadBytes(ErrFile);
    fs::remove(OutFile);
    fs::remove(ErrFile);
    return R;
  }

  // The files in Dir.
  std::vector<std::string> Files() const {
    std::vector<std::string> Names;
    for (const auto& Entry : fs::directory_iterator(Dir)) Names.push_back(Entry.path().filename());
    std::sort(Names.begin(), Names.end());
    return Names;
  }

  fs::path Dir;
};

