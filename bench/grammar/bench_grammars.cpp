// The benchmark grammars: rules named by letters (no digits in identifiers), their
// references forming a binary tree so that procedures nest only log2(rules) deep.
#include "bench/grammar/bench_grammars.h"

namespace {

const char* const Punctuation =
    "';' = PointVirgule .\r\n"
    "',' = Virgule .\r\n"
    "'(' = ParGauche .\r\n"
    "')' = ParDroite .\r\n"
    "':=' = Affecte .\r\n"
    "'+' = Plus .\r\n";

std::string Letters(std::size_t Number) {
  std::string Name;
  do {
    Name += static_cast<char>('a' + Number % 26);
    Number /= 26;
  } while (Number > 0);
  return Name;
}

std::string Rule(std::size_t I) { return "r" + Letters(I); }
std::string KeyWord(std::size_t I) { return "K" + Letters(I); }

// A reference to rule J when it exists, otherwise a terminal.
std::string Ref(std::size_t J, std::size_t Rules) {
  return J < Rules ? Rule(J) : "'" + KeyWord(J) + "'";
}

std::string MixedRule(std::size_t I, std::size_t Rules) {
  std::string L = Ref(2 * I + 1, Rules), R = Ref(2 * I + 2, Rules);
  return Rule(I) + " = '" + KeyWord(I) + "' " + L + " [ ',' " + R + " ] ';'\r\n" +
         "    | '(' { " + L + " | '+' " + R + " } ')'\r\n" +
         "    | IDENT ':=' [ " + R + " ] 'END' .\r\n";
}

std::string WideRule(std::size_t I, std::size_t Rules) {
  std::string Text = Rule(I) + " = { ";
  for (std::size_t A = 0; A < 8; ++A) {
    Text += (A ? " | '" : "'") + KeyWord(I * 8 + A) + "' ";
    Text += A < 2 ? Ref(2 * I + 1 + A, Rules) : "';'";
  }
  return Text + " } '" + KeyWord(I) + "END' .\r\n";
}

std::string Build(TGrammarKind Kind, std::size_t Rules) {
  std::string Text = Punctuation;
  for (std::size_t I = 0; I < Rules; ++I) {
    Text += Kind == TGrammarKind::Mixed ? MixedRule(I, Rules) : WideRule(I, Rules);
  }
  return Text;
}

}  // namespace

std::string MakeBenchGrammar(TGrammarKind Kind, std::size_t Bytes) {
  std::size_t Rules = 1;
  while (Build(Kind, Rules * 2).size() <= Bytes) Rules *= 2;
  for (std::size_t Step = Rules / 2; Step > 0; Step /= 2) {
    if (Build(Kind, Rules + Step).size() <= Bytes) Rules += Step;
  }
  return Build(Kind, Rules);
}
