// The benchmark grammars: rules named by letters (no digits in identifiers), their
// references forming a binary tree so that procedures nest only log2(rules) deep; the
// Pascal kind repeats one language's rules under new names, its copies in such a tree.
#include "bench/grammar/bench_grammars.h"

namespace {

// Names for the terminals that are not words. A new punctuation mark in MixedRule or WideRule
// needs its line here as well.
const char* const Punctuation =
    "';' = PointVirgule .\r\n"
    "',' = Virgule .\r\n"
    "'(' = ParGauche .\r\n"
    "')' = ParDroite .\r\n"
    "':=' = Affecte .\r\n"
    "'+' = Plus .\r\n";


// The prefixes keep rule names and key words apart: number 3 is rule rd and key word Kd.
std::string Rule(std::size_t I) { return "r" + Letters(I); }
std::string KeyWord(std::size_t I) { return "K" + Letters(I); }

// A reference to rule J when it exists, otherwise a terminal.
std::string Ref(std::size_t J, std::size_t Rules) {
  // The fallback keeps the leaves of the tree free of undefined names: with 3 rules, Ref(2, 3)
  // gives rc, while Ref(3, 3) gives the terminal 'Kd'.
  return J < Rules ? Rule(J) : "'" + KeyWord(J) + "'";
}

std::string MixedRule(std::size_t I, std::size_t Rules) {
  std::string L = Ref(2 * I + 1, Rules), R = Ref(2 * I + 2, Rules);
  // The alternatives begin with the rule's own key word, '(' and IDENT, so one terminal is enough
  // to choose between them. The same holds inside the braces, where '+' begins no rule.
  return Rule(I) + " = '" + KeyWord(I) + "' " + L + " [ ',' " + R + " ] ';'\r\n" +
         "    | '(' { " + L + " | '+' " + R + " } ')'\r\n" +
         "    | IDENT ':=' [ " + R + " ] 'END' .\r\n";
}

std::string WideRule(std::size_t I, std::size_t Rules) {
  std::string Text = Rule(I) + " = { ";
  for (std::size_t A = 0; A < 8; ++A) {
    Text += (A ? " | '" : "'") + KeyWord(I * 8 + A) + "' ";
    // Only the first two alternatives carry the references to the children; the other six add
    // width without depth.
    Text += A < 2 ? Ref(2 * I + 1 + A, Rules) : "';'";
  }
  // Letters gives small letters only, so a key word ending in END can't equal one that begins an
  // alternative, and the parser can tell where the loop stops.
  return Text + " } '" + KeyWord(I) + "END' .\r\n";
}

// Written once before all the copies, because terminals are shared between them and only rule
// names take a suffix. A new mark in PascalRules needs its line here.
const char* const PascalPunctuation =
    "';' = PointVirgule .\r\n"
    "'.' = Point .\r\n"
    "',' = Virgule .\r\n"
    "':' = DeuxPoints .\r\n"
    "'=' = Egal .\r\n"
    "'<>' = Different .\r\n"
    "'<' = Inferieur .\r\n"
    "'<=' = InfEgal .\r\n"
    "'>' = Superieur .\r\n"
    "'>=' = SupEgal .\r\n"
    "'+' = Plus .\r\n"
    "'-' = Moins .\r\n"
    "'*' = Fois .\r\n"
    "'/' = Divise .\r\n"
    "'(' = ParGauche .\r\n"
    "')' = ParDroite .\r\n"
    "':=' = Affecte .\r\n"
    "'..' = PointPoint .\r\n"
    "'^' = Chapeau .\r\n";

// The rules of a small Pascal with comments, as a grammar is written to be read; "~"
// stands for the copy's suffix.
const char* const PascalRules =
    "@ A block: its declaration parts in their fixed order, then the statement part. @\r\n"
    "block~ = [ constpart~ ] [ typepart~ ] [ varpart~ ] { procdecl~ } compound~ .\r\n"
    "@ Constants are named numbers, strings or other constants; no expressions. @\r\n"
    "constpart~ = 'CONST' constdef~ { constdef~ } .\r\n"
    "constdef~ = IDENT '=' constant~ ';' .\r\n"
    "constant~ = NUMBER | STRING | IDENT .\r\n"
    "@ Types: a named type, an array over a range, a record of fields, a pointer. @\r\n"
    "typepart~ = 'TYPE' typedef~ { typedef~ } .\r\n"
    "typedef~ = IDENT '=' type~ ';' .\r\n"
    "type~ = IDENT | 'ARRAY' range~ 'OF' type~ | 'RECORD' fieldlist~ 'END' | '^' IDENT .\r\n"
    "range~ = NUMBER '..' NUMBER .\r\n"
    "fieldlist~ = fielddecl~ { ';' fielddecl~ } .\r\n"
    "fielddecl~ = identlist~ ':' type~ .\r\n"
    "identlist~ = IDENT { ',' IDENT } .\r\n"
    "@ Variables are declared in groups of names sharing one type. @\r\n"
    "varpart~ = 'VAR' vardecl~ { vardecl~ } .\r\n"
    "vardecl~ = identlist~ ':' type~ ';' .\r\n"
    "@ Procedures and functions nest: each has a block of its own. @\r\n"
    "procdecl~ = 'PROCEDURE' IDENT [ params~ ] ';' block~ ';'\r\n"
    "    | 'FUNCTION' IDENT [ params~ ] ':' IDENT ';' block~ ';' .\r\n"
    "params~ = '(' paramgroup~ { ';' paramgroup~ } ')' .\r\n"
    "paramgroup~ = [ 'VAR' ] identlist~ ':' IDENT .\r\n"
    "@ Statements: an empty statement is allowed wherever one is. @\r\n"
    "compound~ = 'BEGIN' statement~ { ';' statement~ } 'END' .\r\n"
    "statement~ = [ assignorcall~ | compound~ | ifstat~ | whilestat~ | repeatstat~\r\n"
    "    | forstat~ | casestat~ ] .\r\n"
    "@ An identifier starts an assignment or a procedure call; the parser cannot tell. @\r\n"
    "assignorcall~ = IDENT [ ':=' expression~ | '(' exprlist~ ')' ] .\r\n"
    "ifstat~ = 'IF' expression~ 'THEN' statement~ [ 'ELSE' statement~ ] .\r\n"
    "whilestat~ = 'WHILE' expression~ 'DO' statement~ .\r\n"
    "repeatstat~ = 'REPEAT' statement~ { ';' statement~ } 'UNTIL' expression~ .\r\n"
    "@ The control variable counts up with TO and down with DOWNTO. @\r\n"
    "forstat~ = 'FOR' IDENT ':=' expression~ direction~ expression~ 'DO' statement~ .\r\n"
    "direction~ = 'TO' | 'DOWNTO' .\r\n"
    "@ Each case item is a list of constants before its statement. @\r\n"
    "casestat~ = 'CASE' expression~ 'OF' caseitem~ { ';' caseitem~ } 'END' .\r\n"
    "caseitem~ = constant~ { ',' constant~ } ':' statement~ .\r\n"
    "@ Expressions: relations over simple expressions over terms over factors, @\r\n"
    "@ with the four levels of precedence of the language. @\r\n"
    "exprlist~ = expression~ { ',' expression~ } .\r\n"
    "expression~ = simple~ [ relop~ simple~ ] .\r\n"
    "relop~ = '=' | '<>' | '<' | '<=' | '>' | '>=' .\r\n"
    "simple~ = [ sign~ ] term~ { addop~ term~ } .\r\n"
    "sign~ = '+' | '-' .\r\n"
    "addop~ = '+' | '-' | 'OR' .\r\n"
    "term~ = factor~ { mulop~ factor~ } .\r\n"
    "mulop~ = '*' | '/' | 'DIV' | 'MOD' | 'AND' .\r\n"
    "factor~ = NUMBER | STRING | IDENT [ '(' exprlist~ ')' ] | '(' expression~ ')'\r\n"
    "    | 'NOT' factor~ .\r\n";

// No rule name in PascalRules holds an underscore, so the name and the copy's letters can't run
// together into the name of another rule.
std::string Suffix(std::size_t I) { return "_" + Letters(I); }

// Copy I of the language: its program rule, which leads on to copies 2I+1 and 2I+2, and
// its other rules, every "~" replaced by the copy's suffix.
std::string PascalCopy(std::size_t I, std::size_t Copies) {
  // The links are written only for copies that exist: with 2 copies, program_a gets the 'NEXT'
  // part for program_b and no 'ALSO' part.
  std::string Text = "program" + Suffix(I) + " = 'PROGRAM' IDENT ';' block" + Suffix(I) + " '.'";
  if (2 * I + 1 < Copies) Text += " [ 'NEXT' program" + Suffix(2 * I + 1) + " ]";
  if (2 * I + 2 < Copies) Text += " [ 'ALSO' program" + Suffix(2 * I + 2) + " ]";
  Text += " .\r\n";
  // Every "~" is replaced, wherever it stands, so PascalRules can't use that character for
  // anything else, even in its comments.
  for (const char* C = PascalRules; *C != '\0'; ++C) {
    if (*C == '~') {
      Text += Suffix(I);
    } else {
      Text += *C;
    }
  }
  return Text;
}

// Rules counts whole copies of the language for the Pascal kind and single rules for the others.
// Rule or copy 0 comes first, as the root from which the rest is reached.
std::string Build(TGrammarKind Kind, std::size_t Rules) {
  std::string Text = Kind == TGrammarKind::Pascal ? PascalPunctuation : Punctuation;
  for (std::size_t I = 0; I < Rules; ++I) {
    switch (Kind) {
      case TGrammarKind::Mixed:
        Text += MixedRule(I, Rules);
        break;
      case TGrammarKind::Wide:
        Text += WideRule(I, Rules);
        break;
      case TGrammarKind::Pascal:
        Text += PascalCopy(I, Rules);
        break;
    }
  }
  return Text;
}

}  // namespace

std::string MakeBenchGrammar(TGrammarKind Kind, std::size_t Bytes) {
  std::size_t Rules = 1;
  while (Build(Kind, Rules * 2).size() <= Bytes) Rules *= 2;
  // Finds the largest count that fits, by halving steps after the doubling. If 13 rules fit and 14
  // do not, doubling stops at 8, then step 4 gives 12, step 2 fails and step 1 gives 13. This
  // relies on the text growing with each rule added. The starting count of 1 is never measured, so
  // one rule or copy is returned even when it exceeds Bytes.
  for (std::size_t Step = Rules / 2; Step > 0; Step /= 2) {
    if (Build(Kind, Rules + Step).size() <= Bytes) Rules += Step;
  }
  return Build(Kind, Rules);
}

// Writes the number in base 26 with the lowest digit first: 25 is z, 26 is ab and 27 is bb.
// Different numbers give different names, since the last letter is a only for 0 itself.
std::string Letters(std::size_t Number) {
  std::string Name;
  // The test comes after the first letter, so that 0 gives a and not an empty name.
  do {
    Name += static_cast<char>('a' + Number % 26);
    Number /= 26;
  } while (Number > 0);
  return Name;
}
