// BuildTree: reads a grammar window's text into the grammar tree and its punctuation table.
// Called by the generation run; the tests and the fuzz target call it directly.
#pragma once

#include <cstddef>
#include <cstdint>

class TGrammarSource;

// Makes or empties the window's tables, starts a new tree (CurrentTree, RuleList), clears
// the error state, then parses the whole text, stopping at the first error. MaxNodes caps
// the nodes as the free memory would ("Not Enough Memory to Perform Task").
void BuildTree(TGrammarSource& Window, size_t MaxNodes = SIZE_MAX) noexcept;
