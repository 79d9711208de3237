// Pascal's view of names: what an identifier is, its reserved words, and the spelling
// under which two identifiers are one (case does not count).
#pragma once

#include <string>
#include <string_view>

// Letters, digits and "_", not beginning with a digit.
bool IsPascalIdentifier(std::string_view Name);
// A reserved word of Free Pascal in Turbo Pascal mode.
bool IsReservedWord(std::string_view Name);
// A name Free Pascal takes as a program's or unit's heading: an identifier that is no
// reserved word, or several such joined by "." (a dotted name, such as CALC.V2).
bool IsHeadingName(std::string_view Name);
// The name with its ASCII capitals made small.
std::string PascalKey(std::string_view Name);
