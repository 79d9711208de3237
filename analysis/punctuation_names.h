// PunctuationWord: a name of letters for a punctuation symbol, for the definitions a
// quick fix adds: '+' Plus, ':=' ColonEqual; characters without a word give Symbol.
#pragma once

#include <string>
#include <string_view>

std::string PunctuationWord(std::string_view Symbol);
