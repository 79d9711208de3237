// The shortest sentences a grammar's parser accepts: found by running the parser on
// growing inputs, so each is accepted through the same decisions as the try run. The Try
// window fills its input with them; veldorc --examples prints them.
#pragma once

#include <string>
#include <vector>

#include "analysis/try_run.h"

// Up to Count of the shortest inputs the run accepts, shortest first (by symbols), each
// as text: symbols separated by one blank, an identifier class as a name that is no key
// word, a number as 1, a string as 'x'. Fewer when the grammar has fewer, or when the
// search gives up (it looks at a bounded number of inputs); none for a grammar error.
std::vector<std::string> ExampleSentences(const TTryGrammar& Grammar, int Count) noexcept;
