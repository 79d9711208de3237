// Wildcards of the file dialog: "*" any run of characters, "?" one character,
// letters compared ignoring case, since names keep the case they have on disk; as on
// the platform, "*.*" takes every name, with an extension or without.
#pragma once

#include <string_view>

bool IsWild(std::string_view name);
bool WildcardMatch(std::string_view pattern, std::string_view name);
