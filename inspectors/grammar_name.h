// The name by which an inspector knows its grammar: the file name of CompiledWindow's
// title, without directory and extension.
#pragma once

#include <string>

class TGrammarSource;

std::string GrammarNameOf(const TGrammarSource& Window);

// Whether CompiledWindow is set and its grammar name is Name, exactly.
bool IsCompiledGrammar(const std::string& Name);
