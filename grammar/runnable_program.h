// GenerateRunnable, the second output style: the skeleton's TSymbole and Traite procedures
// made into a program that runs (a scanner, an error report, a parse tree, a main
// program). Called by the generation run for veldorc --runnable and Generate runnable.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

class TGrammarSource;
class TOutputSink;

// How the scanner of the program matches a key word (in the order of the try run's
// token classes).
enum class TWordClass : uint8_t {
  Literal,                             // the key word itself, ignoring case
  Identifier,                          // a letter, then letters, digits or "_"
  Number,                              // one or more digits
  String,                              // a quoted string, '' for an apostrophe inside
};

// The class of each key word, by its text as the grammar writes it.
using TWordClassOf = std::function<TWordClass(std::string_view KeyWord)>;

// Writes the runnable program of the tree under RuleList to Output. The skeleton is
// written first, into memory, to find the grammar's errors exactly as GenerateCode does;
// when it sets one, Output gets that skeleton as far as it went and GenError stands.
// Name is the grammar's file name without directory and extension.
void GenerateRunnable(TGrammarSource& Window, TOutputSink& Output, std::string_view Name,
                      const TWordClassOf& ClassOf) noexcept;
