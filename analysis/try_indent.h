// The indentation of a line of a try run's tree or trace, shared by veldorc --try, the Try
// window's pages and the tree of its outline, so that each line's length stays bounded
// however deep the input nests: the output grows with the input, not with its square.
#pragma once

#include <string>

// Levels shown by indentation; deeper lines show their depth as a number.
inline constexpr int MaxIndentLevels = 30;

// Two blanks a level up to MaxIndentLevels; deeper, the blanks of that level and the
// depth in brackets with a blank after it ("[31] ").
std::string TryIndent(int Depth);
