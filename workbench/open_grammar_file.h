// The open grammar a path names, under its own name or another (a symbolic or hard link):
// a file that no output of the workbench may replace while its window shows it.
#pragma once

#include <string>

// The file name of a grammar window whose file Path is, else empty.
std::string OpenGrammarFile(const std::string& Path);
