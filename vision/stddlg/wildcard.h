// Wildcards of the file dialog: "*" any run of characters, "?" one character,
// letters compared ignoring case, since names keep the case they have on disk.
#pragma once

#include <string_view>

bool IsWild(std::string_view name);
bool WildcardMatch(std::string_view pattern, std::string_view name);
