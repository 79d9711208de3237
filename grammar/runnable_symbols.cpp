// The runnable program's symbols, from the window's PonctuationList and KeyWordsList.
#include "grammar/runnable_symbols.h"

#include "grammar/grammar_source.h"
#include "grammar/symbol_tables.h"

TRunnableSymbols RunnableSymbols(const TGrammarSource& Window, const TWordClassOf& ClassOf) {
  TRunnableSymbols S;
  Window.PonctuationList->ForEach([&S](const TPonctItem& Item) {
    S.All.push_back({"Symb" + Item.Name, Item.Symbol, true, TWordClass::Literal});
    if (Item.Symbol.starts_with("{")) S.BraceComments = false;
    if (Item.Symbol.starts_with("(*")) S.ParenComments = false;
  });
  Window.KeyWordsList->ForEach([&](const TKeyWordItem& Item) {
    const TWordClass Class = ClassOf(Item.Name);
    int& First = S.FirstOfClass[static_cast<int>(Class)];
    if (First < 0) First = static_cast<int>(S.All.size());
    S.All.push_back({"Symb" + Item.Name, Item.Name, false, Class});
  });
  return S;
}
