// The grammar parser: punctuation definitions into PonctuationList, rules into the tree
// under RuleList. It stops at the first error; the tree built so far stays.
#include "grammar/grammar_tree.h"

#include <new>

#include "grammar/generation_state.h"
#include "grammar/grammar_source.h"
#include "grammar/scanner.h"

namespace {

// Bracket groups nested deeper than this stop the parse: each open group indents the
// generated code further, so deeper nesting would only write a runaway file.
constexpr int MaxGroupDepth = 1000;

char FirstChar(std::string_view Text) { return Text.empty() ? '\0' : Text[0]; }

bool EndsAlternative(const TGrammarScanner& S) {
  const char C = FirstChar(S.Symbol);
  return S.IsMeta && (C == '%' || C == ']' || C == '|' || C == '}');
}

// One alternative being parsed: where its first node goes and its last node so far.
struct TSequence {
  TGrammarNode** First;
  TGrammarNode* Last = nullptr;
};

class TGrammarParser {
public:
  TGrammarParser(TGrammarTree& ATree, TPonctCollection& APonct)
      : S(*ATree.Text), Tree(ATree), Ponctuation(APonct) {}
  void ParseGrammar();

private:
  void ParsePonctuation();
  void ParseRule();
  TGrammarNode* ParseAlternatives(TGrammarNode** First);
  TGrammarNode* ParseSequence(TGrammarNode** First);
  void ParseElement(TSequence& Seq);
  void ParseGroup(TSequence& Seq);
  TGrammarNode* AddNode(TSequence& Seq);
  TGrammarNode* NewNode(TGrammarNode** Link, TGrammarNode*& Last);
  void Fail(std::string_view Msg) { SetGenError(Msg, S.ErrorWhere()); }
  bool FailAtEnd();

  TGrammarScanner S;
  TGrammarTree& Tree;
  TPonctCollection& Ponctuation;
  TGrammarNode* LastRule = nullptr;
  int GroupDepth = 0;
};

// grammar = { ponctuation | rule } .
void TGrammarParser::ParseGrammar() {
  S.NextSymbol();
  while (!GenError && S.Pos + 1 < S.Length()) {
    if (IsPonctChar(FirstChar(S.Symbol))) {
      ParsePonctuation();
    } else {
      ParseRule();
    }
  }
  Tree.End = S.EndWhere();
}

// ponctuation = symbol "=" name any .
void TGrammarParser::ParsePonctuation() {
  const std::string_view Text = S.Symbol;
  S.NextSymbol();
  if (GenError) return;
  if (S.Symbol != "=") return Fail("'=' expected after ponctuation");
  S.NextSymbol();
  if (GenError) return;
  auto Item = std::make_unique<TPonctItem>(Text, S.Symbol);
  Item->Where = S.SymbolWhere();
  Ponctuation.Insert(std::move(Item));
  S.NextSymbol();
  if (GenError) return;
  S.NextSymbol();
}

// rule = name "=" alternatives "." .
void TGrammarParser::ParseRule() {
  TGrammarNode** Link = LastRule ? &LastRule->Alternative : &Tree.First;
  TGrammarNode* Rule = NewNode(Link, LastRule);
  if (!Rule) return;
  RuleList = Tree.First;
  Rule->IsRule = true;
  Tree.AddRule(Rule);
  S.NextSymbol();
  if (GenError) return;
  if (S.Symbol != "=") return Fail("= expected");
  S.NextSymbol();
  if (GenError) return;
  ParseAlternatives(&Rule->Child);
  if (GenError) return;
  if (S.Symbol != "%") return Fail(std::string(S.Symbol) + " expected");
  S.NextSymbol();
}

// alternatives = sequence { "|" sequence } .   Gives the last node of the first one.
TGrammarNode* TGrammarParser::ParseAlternatives(TGrammarNode** First) {
  TGrammarNode* const Last = ParseSequence(First);
  if (GenError) return Last;
  TGrammarNode* Head = *First;
  while (S.IsMeta && S.Symbol == "|") {
    S.NextSymbol();
    if (GenError) break;
    ParseSequence(&Head->Alternative);
    if (GenError) break;
    Head = Head->Alternative;
  }
  return Last;
}

// sequence = element { element } .   Ends before "." "]" "|" "}". Gives its last node.
TGrammarNode* TGrammarParser::ParseSequence(TGrammarNode** First) {
  TSequence Seq{First};
  ParseElement(Seq);
  while (!GenError && !EndsAlternative(S)) ParseElement(Seq);
  return Seq.Last;
}

// element = symbol | ( "[" | "{" ) alternatives ( "]" | "}" ) .
void TGrammarParser::ParseElement(TSequence& Seq) {
  if (!S.IsMeta) {
    if (!AddNode(Seq)) return;
    S.NextSymbol();
    if (!GenError) FailAtEnd();
  } else if (S.Symbol == "[" || S.Symbol == "{") {
    ParseGroup(Seq);
  } else {
    Fail("Invalid metasymbol. [ or { expected");
  }
}

void TGrammarParser::ParseGroup(TSequence& Seq) {
  if (GroupDepth == MaxGroupDepth) return Fail(NestedTooDeeplyText);
  TGrammarNode* Open = AddNode(Seq);
  if (!Open) return;
  S.NextSymbol();
  if (GenError || FailAtEnd()) return;
  ++GroupDepth;
  Seq.Last = ParseAlternatives(&Open->Child);
  --GroupDepth;
  if (GenError) return;
  const char C = FirstChar(S.Symbol);
  if (C != ']' && C != '}') return Fail("] or } expected instead of " + std::string(S.Symbol));
  if (!AddNode(Seq)) return;
  S.NextSymbol();
}

// The text ended inside a definition: the scanner keeps returning its last symbol.
bool TGrammarParser::FailAtEnd() {
  if (S.AtEnd) Fail("Unexpected end of text");
  return S.AtEnd;
}

TGrammarNode* TGrammarParser::AddNode(TSequence& Seq) {
  return NewNode(Seq.Last ? &Seq.Last->Child : Seq.First, Seq.Last);
}

TGrammarNode* TGrammarParser::NewNode(TGrammarNode** Link, TGrammarNode*& Last) {
  TGrammarNode* Node = Tree.NewNode();
  if (!Node) {
    Fail(OutOfMemoryText);
    return nullptr;
  }
  Node->Name = S.Symbol;
  Node->IsTerminal = S.IsTerminal;
  Node->IsMeta = S.IsMeta;
  Node->Where = S.SymbolWhere();
  *Link = Node;
  Last = Node;
  return Node;
}

template <class T>
void MakeOrEmpty(std::unique_ptr<T>& Table) {
  if (Table) {
    Table->FreeAll();
  } else {
    Table = std::make_unique<T>();
  }
}

}  // namespace

void BuildTree(TGrammarSource& Window, size_t MaxNodes) noexcept {
  CompiledWindow = &Window;
  RuleList = nullptr;
  try {
    CurrentTree = std::make_shared<TGrammarTree>(MaxNodes);
    MakeOrEmpty(Window.PonctuationList);
    MakeOrEmpty(Window.KeyWordsList);
    ClearGenError();
    CurrentTree->Text = Window.GrammarText().SharedContents();
    TGrammarParser Parser(*CurrentTree, *Window.PonctuationList);
    Parser.ParseGrammar();
  } catch (const std::bad_alloc&) {
    SetGenError(OutOfMemoryText, TSourcePos{});
  }
}
