// ProgramPath: the running program's own full file name.
#pragma once

#include <string>

// The full name of the program's executable (argument 0 under DOS 3 and
// later), read from /proc/self/exe; "" when the system does not tell.
std::string ProgramPath() noexcept;
