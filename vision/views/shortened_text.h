// ShortenedFromLeft: a text cut to a width from its left, "..." in front, so that its end
// (a file's own name, a closing bracket) stays readable. Titles and path texts use it.
#pragma once

#include <string>
#include <string_view>

inline constexpr std::string_view ShortenedMark = "...";  // code page 437 has no ellipsis

// Text when it fits in Width; else "..." and as much of its end as fits (only the end
// when Width leaves no room for the mark); empty for a Width below 1.
std::string ShortenedFromLeft(std::string_view Text, int Width);
