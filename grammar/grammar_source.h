// TGrammarSource: what the compiler needs of a grammar editor window. The workbench's
// TGrammarEditWindow implements it; veldorc and the tests use small ones of their own.
#pragma once

#include <memory>
#include <string>

#include "grammar/symbol_tables.h"
#include "grammar/text_buffer.h"

class TGrammarSource {
public:
  virtual ~TGrammarSource() = default;
  // The window's title: the grammar's full file name, or "Untitled".
  virtual std::string GrammarTitle() const = 0;
  // The text of the grammar, read in place from the editor's memory.
  virtual const TTextBuffer& GrammarText() const = 0;

  std::unique_ptr<TPonctCollection> PonctuationList;     // made by the first run, emptied by later ones
  std::unique_ptr<TKeyWordsCollection> KeyWordsList;     // likewise; filled while writing the code
};
