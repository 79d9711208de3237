// Reading a rule's items off the shape, and writing a rule back.
#include "analysis/rule_syntax.h"

TSyntaxItem CallOf(std::string_view Name) {
  TSyntaxItem Item;
  Item.Name = Item.Spelling = std::string(Name);
  Item.IsCall = true;
  return Item;
}

std::vector<TSyntaxWay> WaysOfList(const TGrammarShape& Shape, const TGrammarText& Text, int List) {
  std::vector<TSyntaxWay> Ways;
  for (const TSequenceShape& Sequence : Shape.Lists[static_cast<size_t>(List)].Ways) {
    TSyntaxWay Way;
    for (const TElement& E : Sequence.Elements) {
      TSyntaxItem Item;
      Item.Node = E.Node;
      if (E.Kind == TElementKind::Option || E.Kind == TElementKind::Repetition) {
        Item.Kind = E.Kind == TElementKind::Option ? TItemKind::Option : TItemKind::Repetition;
        Item.Spelling = std::string(E.Node->Name);
        const TGrammarNode* Closer = GroupCloser(E.Node);
        Item.Closer = Closer != nullptr && IsClosingNode(Closer) ? std::string(Closer->Name)
                                                                  : std::string(Item.Kind == TItemKind::Option ? "]" : "}");
        Item.Ways = WaysOfList(Shape, Text, E.Index);
      } else {
        Item.Name = std::string(E.Node->Name);
        Item.IsCall = E.Kind == TElementKind::Reference;
        const size_t At = Text.OffsetOf(E.Node->Where);
        Item.Spelling = At == std::string::npos ? Item.Name
                                                : Text.Text().substr(At, Text.SymbolEnd(At) - At);
      }
      Way.push_back(std::move(Item));
    }
    Ways.push_back(std::move(Way));
  }
  return Ways;
}

std::vector<TSyntaxWay>* GroupWays(std::vector<TSyntaxWay>& Ways, const TGrammarNode* Open) {
  for (TSyntaxWay& Way : Ways) {
    for (TSyntaxItem& Item : Way) {
      if (Item.Kind == TItemKind::Symbol) continue;
      if (Item.Node == Open) return &Item.Ways;
      if (std::vector<TSyntaxWay>* Inner = GroupWays(Item.Ways, Open)) return Inner;
    }
  }
  return nullptr;
}

namespace {

std::string ItemText(const TSyntaxItem& Item) {
  if (Item.Kind == TItemKind::Symbol) return Item.Spelling;
  std::string Text = Item.Spelling;
  for (size_t W = 0; W < Item.Ways.size(); ++W) Text += (W == 0 ? " " : " | ") + WayText(Item.Ways[W]);
  return Text + " " + Item.Closer;
}

}  // namespace

std::string WayText(const TSyntaxWay& Way) {
  std::string Text;
  for (const TSyntaxItem& Item : Way) Text += (Text.empty() ? "" : " ") + ItemText(Item);
  return Text;
}

std::string RuleText(const TSyntaxRule& Rule, std::string_view LineBreak, size_t Width) {
  std::string OneLine = Rule.Name + " =";
  for (size_t W = 0; W < Rule.Ways.size(); ++W) OneLine += (W == 0 ? " " : " | ") + WayText(Rule.Ways[W]);
  OneLine += " .";
  if (OneLine.size() <= Width || Rule.Ways.size() == 1) return OneLine;
  std::string Text = Rule.Name + " = " + WayText(Rule.Ways[0]);
  const std::string Indent(Rule.Name.size() + 1, ' ');
  for (size_t W = 1; W < Rule.Ways.size(); ++W) {
    Text += std::string(LineBreak) + Indent + "| " + WayText(Rule.Ways[W]);
  }
  return Text + " .";
}
