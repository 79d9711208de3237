// Places found in the shape, and edits made on the text by definition spans.
#include "analysis/grammar_rewriter.h"

TGrammarRewriter::TGrammarRewriter(const TGrammarModel& Model)
    : Source(Model.Source ? Model.Source->GrammarText().Contents() : std::string()), Fresh(Model) {
  BuildShape(Model.FirstRule(), Tree);
}

TGrammarRewriter::TSpan TGrammarRewriter::SpanOf(const TGrammarNode* Node) const {
  const size_t Begin = Source.OffsetOf(Node->Where);
  if (Begin == std::string::npos) return {Source.Text().size(), Source.Text().size()};
  return {Begin, Source.DefinitionEnd(Begin)};
}

int TGrammarRewriter::RuleAt(TSourcePos Where) const {
  const size_t At = Source.OffsetOf(Where);
  if (At == std::string::npos) return -1;
  for (size_t R = 0; R < Tree.Rules.size(); ++R) {
    const TSpan Span = SpanOf(Tree.Rules[R].Node);
    if (At >= Span.Begin && At < Span.End) return static_cast<int>(R);
  }
  return -1;
}

bool TGrammarRewriter::WayAt(TSourcePos Where, int& List, size_t& Way) const {
  for (size_t L = 0; L < Tree.Lists.size(); ++L) {
    const std::vector<TSequenceShape>& Ways = Tree.Lists[L].Ways;
    for (size_t W = 0; W < Ways.size(); ++W) {
      if (!Ways[W].Elements.empty() && Ways[W].Elements[0].Node->Where == Where) {
        List = static_cast<int>(L);
        Way = W;
        return true;
      }
    }
  }
  return false;
}

int TGrammarRewriter::GroupAt(TSourcePos Where) const {
  for (size_t L = 0; L < Tree.Lists.size(); ++L) {
    if (Tree.Lists[L].Kind != TListKind::RuleBody && Tree.Lists[L].At->Where == Where) return static_cast<int>(L);
  }
  return -1;
}

TSyntaxRule TGrammarRewriter::Rule(int R) const {
  const TRuleShape& Shape = Tree.Rules[static_cast<size_t>(R)];
  return {std::string(Shape.Node->Name), WaysOfList(Tree, Source, Shape.Body)};
}

const std::vector<TSyntaxWay>* TGrammarRewriter::Body(const std::string& Name) {
  auto Known = Bodies.find(Name);
  if (Known != Bodies.end()) return &Known->second;
  auto It = Tree.RuleNumber.find(Name);
  if (It == Tree.RuleNumber.end()) return nullptr;
  return &Bodies.emplace(Name, Rule(It->second).Ways).first->second;
}

std::vector<TSyntaxWay>* TGrammarRewriter::ListWays(TSyntaxRule& Rule, int List) const {
  const TListShape& Shape = Tree.Lists[static_cast<size_t>(List)];
  return Shape.Kind == TListKind::RuleBody ? &Rule.Ways : GroupWays(Rule.Ways, Shape.At);
}

std::string TGrammarRewriter::DefinitionText(const TGrammarNode* Node) const {
  const TSpan Span = SpanOf(Node);
  return Source.Text().substr(Span.Begin, Span.End - Span.Begin);
}

void TGrammarRewriter::Replace(int R, const TSyntaxRule& Rewritten, const std::vector<TSyntaxRule>& Added,
                               std::vector<TTextEdit>& Edits) const {
  const std::string Break(Source.LineBreak());
  const TSpan Span = SpanOf(Tree.Rules[static_cast<size_t>(R)].Node);
  Edits.push_back({Span.Begin, Span.End - Span.Begin, RuleText(Rewritten, Break)});
  if (Added.empty()) return;
  std::string More;
  for (const TSyntaxRule& Rule : Added) More += RuleText(Rule, Break) + Break;
  // After the line the rule ends on, when nothing but blanks and comments follow it there:
  // a comment at the end of the rule's line stays with it.
  const size_t LineEnd = Source.LineEndAt(Span.End);
  if (Source.BlankOrComments(Span.End, LineEnd) && LineEnd < Source.Text().size()) {
    Edits.push_back({Source.PastLineEnd(LineEnd), 0, More});
  } else {
    More.resize(More.size() - Break.size());
    Edits.push_back({Span.End, 0, Break + More});
  }
}

void TGrammarRewriter::Remove(const TGrammarNode* Node, std::vector<TTextEdit>& Edits) const {
  const TSpan Span = SpanOf(Node);
  const size_t LineBegin = Source.LineBegin(Span.Begin), LineEnd = Source.LineEndAt(Span.End);
  if (Source.Blank(LineBegin, Span.Begin) && Source.Blank(Span.End, LineEnd)) {
    const size_t Past = Source.PastLineEnd(LineEnd);
    Edits.push_back({LineBegin, Past - LineBegin, ""});
    return;
  }
  size_t End = Span.End;
  while (End < LineEnd && (Source.Text()[End] == ' ' || Source.Text()[End] == '\t')) ++End;
  Edits.push_back({Span.Begin, End - Span.Begin, ""});
}

void TGrammarRewriter::InsertBeforeFirstRule(const std::string& Line, std::vector<TTextEdit>& Edits) const {
  const size_t Begin = Tree.Rules.empty() ? Source.Text().size() : SpanOf(Tree.Rules[0].Node).Begin;
  const size_t LineBegin = Source.LineBegin(Begin);
  if (Source.Blank(LineBegin, Begin)) {
    Edits.push_back({LineBegin, 0, Line + std::string(Source.LineBreak())});
  } else {
    Edits.push_back({Begin, 0, Line + " "});
  }
}
