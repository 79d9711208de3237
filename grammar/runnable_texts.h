// Pieces shared by the writers of the runnable program: fixed Pascal text written line by
// line, and grammar text made into a Pascal string literal.
#pragma once

#include <string>
#include <string_view>

// Appends Text to Out line by line, each line ended by CR LF; Text's lines end with "\n".
void AppendLines(std::string& Out, std::string_view Text);
// Appends one line of Indent blanks and Text, ended by CR LF.
void AppendLine(std::string& Out, int Indent, std::string_view Text);
// Text as a Pascal string literal: quoted, apostrophes doubled, a byte outside 32..126 as
// #code ('' for the empty text).
std::string PascalLiteral(std::string_view Text);
