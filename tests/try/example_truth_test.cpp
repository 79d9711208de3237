// The example sentences against the enumeration of every short input, on a few random
// grammars and on shapes that once made the search stop short or print out of order
// (bench/try/example_truth runs thousands).
#include "tests/try/example_truth.h"

#include <gtest/gtest.h>

#include "tests/try/random_grammar.h"

namespace {

void ExpectTrue(const std::string& Grammar, int Count, size_t Runs) {
  const TExampleTruth Truth = CompareExamples(Grammar, Count, Runs);
  for (const std::string& Fault : Truth.Faults) ADD_FAILURE() << Fault << "\n" << Grammar;
}

TEST(ExampleTruth, RandomGrammarsGiveTheSentencesOfEveryShortInput) {
  for (uint32_t Seed = 1; Seed <= 40; ++Seed) ExpectTrue(RandomGrammar(Seed), 10, 20000);
}

// Symbols written alike: NAME beside IDENT (both x), NUMBER beside the key word 1.
TEST(ExampleTruth, SymbolsWrittenAlike) {
  const char* Cases[] = {
      "';' = PointVirgule .\r\ns = [ { NAME | NAME 'A' } NUMBER | rc | { 'A' ';' IDENT | 'A' NAME } [ ra ] "
      "{ IDENT } ] ra [ NUMBER rb 'A' | ';' ra ] .\r\nra = 'A' rc | 'A' 'B' | 'B' .\r\nrb = IDENT 'A' | rc IDENT .\r\n"
      "rc = NAME NUMBER .\r\n",
      "'1' = Un .\r\n'1+' = UnPlus .\r\n':' = DeuxPoints .\r\n':=' = Affecte .\r\ns = { ':=' [ '1' | rb ] [ rc ':' | "
      "'A' 'A' '1+' ] } | rc [ NUMBER NUMBER ra | NUMBER ] .\r\nra = '1+' NUMBER .\r\nrb = rc | { rc rc | ':=' } "
      "[ rc { ':=' | ':=' 'A' | ':' ':=' } [ 'A' ] | '1+' ] .\r\nrc = ra .\r\n",
  };
  for (const char* Grammar : Cases) {
    for (int Count : {10, 100}) ExpectTrue(Grammar, Count, 50000);
  }
}

// Where the code cuts sequences (a key word ']' ends an option's alternative there), an
// input that reaches a state need not be a sentence, so the inputs dropped at a state that
// had its Count may have led to more: a search that then finds fewer says so.
TEST(ExampleTruth, WhereTheCodeCutsSequencesASearchThatFindsFewerSaysSo) {
  ExpectTrue(RandomGrammar(183), 10, 20000);
}

}  // namespace
