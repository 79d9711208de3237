// The lines of the punctuation and key-word list boxes, in fixed columns.
#pragma once

#include <string>
#include <string_view>

// Symbol in 5 columns, " as ", Name in 19 columns ("%-5s as %-19s"), cut to MaxLen.
std::string PonctuationLine(std::string_view Symbol, std::string_view Name, int MaxLen);

// Name in 30 columns ("%-30s"), cut to MaxLen.
std::string KeyWordLine(std::string_view Name, int MaxLen);
