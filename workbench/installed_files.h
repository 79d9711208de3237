// Where the workbench finds what is installed with it, relative to its own program file so
// that an installed tree works under any prefix and after being moved: the build directory
// holds everything beside the program, an installed tree keeps each kind in its own place.
#pragma once

#include <string>

// The directory of the running program, with its trailing "/"; "" when the system does not tell.
std::string ProgramDirectoryOf();

// The first of Dir + each relative place that holds an executable Name; "" when none does.
std::string FindHelperProgram(const std::string& Dir, const std::string& Name);

// The directory of the example grammars: examples/ of the source tree beside the build
// directory, or share/doc/veldor/examples of an installed tree; "" when neither exists.
std::string ExamplesDirectory();
