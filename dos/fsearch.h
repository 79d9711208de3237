// FSearch: finds a file in the current directory, then in a list of directories.
// Used by the workbench to locate its help file and by the program-path fallback.
#pragma once

#include <string>

// Looks for Name in the current directory first, then in each directory of
// DirList (separated by ";" as under DOS, or ":" as on POSIX). Returns Name as
// given when found in the current directory, the directory joined with Name
// when found in the list, and "" when the file is in none of them. A Name with
// a directory part is looked up only where it points. Directories never match.
std::string FSearch(const std::string& Name, const std::string& DirList) noexcept;
