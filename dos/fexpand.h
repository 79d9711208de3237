// FExpand: a file name made full against the current directory, case kept, "." and ".."
// resolved, "/" separators. Used by the generation run for the output file.
#pragma once

#include <string>
#include <string_view>

// A name that ends in "/" keeps it; an empty name gives the current directory with "/".
std::string FExpand(std::string_view Path);
