// CodeLineRules: which rule's procedure holds each line of a generated parser, read from the
// code itself, so that a compiler's message on a line of NAME.PAS leads back to its rule.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// One entry per line of Code (lines end in LF or CR LF): the name of the rule whose
// procedure Traite<name> the line lies in, the innermost one for nested procedures; ""
// for the frame around the rules (the heading, the types, LisSymbole, AfficheErreur).
std::vector<std::string> CodeLineRules(std::string_view Code);
