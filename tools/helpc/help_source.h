// CompileHelpSource: turns help source text into help topics and their index.
//
//   .topic Name=number, Other=number   opens a topic with one or more names
//   text lines                         joined into a paragraph wrapped to the window
//   a line that begins with a blank    one line kept as written
//   an empty line                      ends a paragraph (and shows as one)
//   {text:Name}                        a cross reference to the topic called Name
//   {{                                 a literal "{"; any other brace without
//                                      ":Name}" after it stays as written
//
// A name without "=number" takes the number after the previous name's (the
// first name 0). Names compare ignoring case.
#pragma once

#include <string>
#include <vector>

#include "vision/help/help_file_writer.h"

struct THelpSourceError {
  int Line;             // from 1
  std::string Message;
};

struct THelpSource {
  std::vector<THelpTopic> Topics;
  std::vector<THelpIndexEntry> Index;
  std::vector<THelpSourceError> Errors;  // in line order; nothing is to be written when any
};

THelpSource CompileHelpSource(const std::string& Text);
