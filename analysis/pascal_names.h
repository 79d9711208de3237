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
// The identifier that Text is to Free Pascal when it stands between other symbols: one
// identifier with nothing beside it but blanks, tabs, line ends and comments ({...},
// (*...*), but no directive {$...}); empty when Text is anything else.
std::string SoleIdentifier(std::string_view Text);
// The dotted name that a program's heading Name is to Free Pascal: identifiers joined by
// "." with blanks and comments between them ("CALC {v2} . X" is CALC.X); empty when it is
// not one, or a part is a reserved word.
std::string HeadingNameOf(std::string_view Name);
// The name with its ASCII capitals made small.
std::string PascalKey(std::string_view Name);
