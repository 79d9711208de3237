// The error report of the runnable program: the first error stops the run, the symbols
// tested since the last LisSymbole are the ones expected, and the main program writes the
// message as veldorc --try does.
#pragma once

#include <string>

void AppendRunnableReport(std::string& Out);
