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
    for (int I = 0; I < Rules; ++I) {
      Names.push_back(RuleName(I));
      Parent.push_back(I == 0 ? -1 : Between(0, I - 1));
    }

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
    if (Roll > 75) Count = std::min(Between(3, 5), static_cast<int>(Terminals.size()));
    std::string Text;
    std::string FirstOfPrevious;
    std::vector<std::string> Leads;
    for (int I = 0; I < Count; ++I) {
      if (I > 0) Text += " | ";
      std::string Lead;
      if (Count >= 3 && Chance(95)) {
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
    for (int Tries = 0; Tries < 32; ++Tries) {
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

  // The rule a call of the current rule names, or -1. A procedure is nested in its
  // parent's, so a call names a child (first in a sequence mostly: no left recursion), or
  // the rule itself or an ancestor but the first rule (no procedure has its name): the
  // procedures in scope.
  int Callee(bool First) {
    std::vector<int> Children, Enclosing;
    for (int R = 1; R < static_cast<int>(Names.size()); ++R) {
      if (Parent[static_cast<size_t>(R)] == Current) Children.push_back(R);
    }
    for (int R = Current; R > 0; R = Parent[static_cast<size_t>(R)]) Enclosing.push_back(R);
    const bool Inward = !Children.empty() && (Enclosing.empty() || Chance(First ? 90 : 60));
    if (Inward) return Pick(Children);
    return Enclosing.empty() ? -1 : Pick(Enclosing);
  }

  std::string Element(int Depth, bool First) {
    const int Roll = Between(1, 100);
    if (Roll <= 25) {
      const int Target = Callee(First);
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
  std::vector<int> Parent;             // by rule: the rule whose procedure holds its own
  int Current = 0;                     // the rule being written
};

}  // namespace

std::string RandomGrammar(uint32_t Seed) { return TGrammarDice(Seed).Make(); }
