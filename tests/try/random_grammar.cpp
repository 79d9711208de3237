// RandomGrammar: a small random grammar text, its shape drawn from one seeded generator.
#include "tests/try/random_grammar.h"

#include <algorithm>
#include <random>
#include <vector>

namespace {

struct TPonct {
  const char* Symbol;
  const char* Name;
};

// Punctuation some grammars define; ":" before ":=" and "<" before "<=" try the longest match.
constexpr TPonct PonctPool[] = {
    {";", "PointVirgule"}, {",", "Virgule"}, {"+", "Plus"},     {"-", "Moins"},
    {"*", "Fois"},         {"(", "ParG"},    {")", "ParD"},     {":", "DeuxPoints"},
    {":=", "Affecte"},     {"<", "Inf"},     {"<=", "InfEgal"}, {"=", "Egal"},
    {".", "Point"},        {"..", "PointPoint"}, {"[", "CrochetG"}, {"]", "CrochetD"},
};

// Key words that contain no other one, nor are contained in one (the key-word table keeps
// a word out when an earlier one contains it), nor in IDENT, NUMBER or STRING.
constexpr const char* KeyWordPool[] = {"IF", "THEN", "ELSE", "WHILE", "DO", "BEGIN", "END",
                                       "CALL", "VAR", "OF", "TO", "GO", "QUIT", "YES", "ZAP"};
constexpr const char* ClassPool[] = {"IDENT", "NUMBER", "STRING"};

class TGrammarDice {
public:
  explicit TGrammarDice(uint32_t Seed) : Random(Seed) {}

  std::string Make() {
    const int Rules = Between(2, 7);
    for (const TPonct& P : PonctPool) {
      if (Chance(45)) Ponct.push_back(P);
    }
    for (const char* K : KeyWordPool) {
      if (Chance(35)) Terminals.push_back(std::string("'") + K + "'");
    }
    for (const char* C : ClassPool) {
      if (Chance(40)) Terminals.emplace_back(C);
    }
    for (const TPonct& P : Ponct) Terminals.push_back(std::string("'") + P.Symbol + "'");
    if (Terminals.size() < 2) Terminals.assign({"'A'", "'B'", "IDENT"});
    for (int I = 0; I < Rules; ++I) Names.push_back(RuleName(I));

    std::string Text;
    for (const TPonct& P : Ponct) Text += std::string("'") + P.Symbol + "' = " + P.Name + " .\r\n";
    for (int I = 0; I < Rules; ++I) {
      Current = I;
      Text += Names[static_cast<size_t>(I)] + " = " + Alternatives(0) + " .\r\n";
    }
    return Text;
  }

private:
  int Between(int Low, int High) { return std::uniform_int_distribution<int>(Low, High)(Random); }
  bool Chance(int Percent) { return Between(1, 100) <= Percent; }
  template <class T>
  const T& Pick(const std::vector<T>& From) {
    return From[static_cast<size_t>(Between(0, static_cast<int>(From.size()) - 1))];
  }

  // Rule names of small letters only: digits cannot stand in a grammar's identifier.
  static std::string RuleName(int I) {
    std::string Name = "r";
    Name.push_back(static_cast<char>('a' + I % 26));
    if (I >= 26) Name.push_back(static_cast<char>('a' + I / 26));
    return Name;
  }

  // A list of alternatives. A case (three or more) mostly begins each with a terminal of
  // its own: fpc refuses a case with the same label twice.
  std::string Alternatives(int Depth) {
    int Count = 1;
    const int Roll = Between(1, 100);
    if (Roll > 45) Count = 2;
    if (Roll > 75) Count = Between(3, 5);
    std::string Text;
    std::string FirstOfPrevious;
    std::vector<std::string> Leads;
    for (int I = 0; I < Count; ++I) {
      if (I > 0) Text += " | ";
      std::string Lead;
      if (Count >= 3 && Chance(90)) {
        Lead = FreshTerminal(Leads);
      } else if (I > 0 && Chance(8)) {
        Lead = FirstOfPrevious;  // alternatives that begin alike
      }
      Text += Sequence(Depth, Lead, FirstOfPrevious);
      Leads.push_back(FirstOfPrevious);
    }
    return Text;
  }

  std::string FreshTerminal(const std::vector<std::string>& Used) {
    for (int Tries = 0; Tries < 8; ++Tries) {
      const std::string& T = Pick(Terminals);
      if (std::find(Used.begin(), Used.end(), T) == Used.end()) return T;
    }
    return Pick(Terminals);
  }

  // A sequence; Lead, when given, is its first element (alternatives that begin alike).
  std::string Sequence(int Depth, const std::string& Lead, std::string& First) {
    const int Count = Between(1, Depth == 0 ? 4 : 3);
    std::string Text;
    for (int I = 0; I < Count; ++I) {
      std::string Element = I == 0 && !Lead.empty() ? Lead : this->Element(Depth, I == 0);
      if (I == 0) First = Element;
      if (I > 0) Text += ' ';
      Text += Element;
    }
    return Text;
  }

  std::string Element(int Depth, bool First) {
    const int Roll = Between(1, 100);
    if (Roll <= 18 && Names.size() > 1) {
      // A call; first in a sequence mostly of a later rule, so left recursion stays rare.
      int Target = Between(0, static_cast<int>(Names.size()) - 1);
      if (First && Target <= Current && Chance(85)) {
        Target = Current + 1 < static_cast<int>(Names.size()) ? Between(Current + 1, static_cast<int>(Names.size()) - 1) : -1;
      }
      if (Target > 0) return Names[static_cast<size_t>(Target)];
    }
    if (Roll > 70 && Depth < 3) {
      const bool Repeat = Chance(50);
      return std::string(Repeat ? "{ " : "[ ") + Alternatives(Depth + 1) + (Repeat ? " }" : " ]");
    }
    return Pick(Terminals);
  }

  std::mt19937 Random;
  std::vector<TPonct> Ponct;
  std::vector<std::string> Terminals;  // as written in a rule
  std::vector<std::string> Names;
  int Current = 0;                     // the rule being written
};

}  // namespace

std::string RandomGrammar(uint32_t Seed) { return TGrammarDice(Seed).Make(); }
