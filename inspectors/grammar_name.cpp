// Grammar names of inspector windows, compared case and all.
#include "inspectors/grammar_name.h"

#include "dos/fsplit.h"
#include "grammar/generation_state.h"
#include "grammar/grammar_source.h"

std::string GrammarNameOf(const TGrammarSource& Window) {
  std::string Dir, Name, Ext;
  FSplit(Window.GrammarTitle(), Dir, Name, Ext);
  return Name;
}

bool IsCompiledGrammar(const std::string& Name) {
  return CompiledWindow != nullptr && GrammarNameOf(*CompiledWindow) == Name;
}
