// The files named on the workbench's command line: each opens in a grammar window once the
// desktop is up, as File/Open would open it.
#pragma once

#include <string>
#include <vector>

// The name a command-line argument stands for: one without an extension gets ".GRM".
std::string StartFileName(const std::string& Argument);

// Opens a grammar window for each name, in order; a new name opens an empty window of that
// name, and a name that cannot be read gets File/Open's error box over the drawn desktop.
void OpenStartFiles(const std::vector<std::string>& Arguments);
