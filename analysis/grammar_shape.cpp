// Reading the grammar tree back into its rules, alternatives and elements.
#include "analysis/grammar_shape.h"

#include <algorithm>

#include "grammar/symbol_tables.h"

namespace {

// Turns the linked grammar nodes into numbered rules, lists and terminals, and holds the helpers
// that classify brackets, find reached rules and print terminals. Rule names are numbered first
// and bodies read second. A body goes through ReadList to ReadSequence, which calls ReadGroup at
// an opening bracket, and ReadGroup calls ReadSequence again for each alternative inside. The
// shape keeps node pointers and views of names, not copies, so the tree must outlive it.
class TShapeBuilder {
public:
  explicit TShapeBuilder(TGrammarShape& AShape) : Shape(AShape) {}

  void AddRules(const TGrammarNode* First) {
    // Number 0 is taken by the empty name before any terminal is read, so the first real terminal
    // gets 1.
    Shape.TerminalNames.assign(1, std::string_view{});
    for (const TGrammarNode* Rule = First; Rule != nullptr; Rule = Rule->Alternative) {
      auto [It, New] = Shape.RuleNumber.emplace(Rule->Name, static_cast<int>(Shape.Rules.size()));
      if (New) {
        Shape.Rules.push_back({Rule, -1});
      } else {
        // A later definition only lands here: the name keeps its first number, and the later body
        // is never read into a list.
        Shape.Repeated.push_back(Rule);
      }
    }
    // Needs every rule numbered already: a reference to a rule defined further down would
    // otherwise be recorded as undefined, with -1.
    for (size_t R = 0; R < Shape.Rules.size(); ++R) {
      Shape.Rules[R].Body = ReadList(Shape.Rules[R].Node, Shape.Rules[R].Node->Child,
                                     TListKind::RuleBody, static_cast<int>(R));
    }
  }

private:
  // The list whose first alternative begins at First; its later alternatives hang from
  // the Alternative link of each alternative's first node.
  int ReadList(const TGrammarNode* At, const TGrammarNode* First, TListKind Kind, int Rule) {
    const int Number = static_cast<int>(Shape.Lists.size());
    Shape.Lists.push_back({At, Kind, Rule, {}});
    for (const TGrammarNode* Way = First; Way != nullptr; Way = Way->Alternative) {
      TSequenceShape Sequence;
      ReadSequence(Way, Rule, Sequence);
      // Looked up by number again, since groups read in ReadSequence append to Lists and may move
      // its storage; a reference taken earlier would dangle.
      Shape.Lists[static_cast<size_t>(Number)].Ways.push_back(std::move(Sequence));
    }
    return Number;
  }

  // Elements from Node along Child up to the end of the chain or an unpaired closing
  // bracket: the end of a group's first alternative. Gives that closing node, or nullptr.
  const TGrammarNode* ReadSequence(const TGrammarNode* Node, int Rule, TSequenceShape& Sequence) {
    while (Node != nullptr && !IsClosingNode(Node)) {
      TElement E;
      E.Node = Node;
      if (IsOpeningNode(Node)) {
        E.Kind = Node->Name[0] == '[' ? TElementKind::Option : TElementKind::Repetition;
        const TGrammarNode* Closer = nullptr;
        E.Index = ReadGroup(Node, Rule, Closer);
        Sequence.Elements.push_back(E);
        // A group the parser never closed (it stopped there) ends the chain with it.
        if (Closer == nullptr) return nullptr;
        // The outer sequence goes on behind the closing bracket. For a [ b | c ] d the chain is a,
        // [, b, ], d, with c hanging from b: the elements are a, the option and d, while b and c
        // become the two ways of the option's list.
        Node = Closer->Child;
        continue;
      } else if (Node->IsMeta || Node->IsTerminal) {
        E.Index = TerminalNumber(Node->Name);
      } else {
        E.Kind = TElementKind::Reference;
        auto It = Shape.RuleNumber.find(Node->Name);
        E.Index = It == Shape.RuleNumber.end() ? -1 : It->second;
      }
      Sequence.Elements.push_back(E);
      Node = Node->Child;
    }
    return Node;
  }

  // The group opened by Open; Closer is set to its closing node, or nullptr for none.
  int ReadGroup(const TGrammarNode* Open, int Rule, const TGrammarNode*& Closer) {
    const TListKind Kind = Open->Name[0] == '[' ? TListKind::Option : TListKind::Repetition;
    const int Number = static_cast<int>(Shape.Lists.size());
    Shape.Lists.push_back({Open, Kind, Rule, {}});
    Closer = nullptr;
    for (const TGrammarNode* Way = Open->Child; Way != nullptr; Way = Way->Alternative) {
      TSequenceShape Sequence;
      const TGrammarNode* End = ReadSequence(Way, Rule, Sequence);
      // Only the first alternative's chain runs through to the closing bracket and on to what
      // follows the group, so later ones must not overwrite Closer.
      if (Way == Open->Child) Closer = End;
      Shape.Lists[static_cast<size_t>(Number)].Ways.push_back(std::move(Sequence));
    }
    return Number;
  }

  int TerminalNumber(std::string_view Name) {
    // The size is taken before the name is appended, so a new number is exactly the index where
    // its text then lands.
    auto [It, New] = Shape.TerminalNumber.emplace(Name, static_cast<int>(Shape.TerminalNames.size()));
    if (New) Shape.TerminalNames.push_back(Name);
    return It->second;
  }

  TGrammarShape& Shape;
};

}  // namespace

bool IsOpeningNode(const TGrammarNode* Node) {
  return Node->IsMeta && !Node->Name.empty() && (Node->Name[0] == '[' || Node->Name[0] == '{');
}

bool IsClosingNode(const TGrammarNode* Node) {
  return Node->IsMeta && !Node->Name.empty() && (Node->Name[0] == ']' || Node->Name[0] == '}');
}

const TGrammarNode* GroupCloser(const TGrammarNode* Open) {
  int Nested = 0;
  const TGrammarNode* Last = Open;
  for (const TGrammarNode* N = Open->Child; N != nullptr; N = N->Child) {
    Last = N;
    if (IsOpeningNode(N)) {
      ++Nested;
    } else if (IsClosingNode(N)) {
      // In [ a { b } c ] the inner pair takes Nested to 1 and back to 0, so the last bracket is
      // the one returned.
      if (Nested == 0) return N;
      --Nested;
    }
  }
  return Last;
}

const TGrammarNode* TGroupClosers::Of(const TGrammarNode* Open) {
  if (auto It = Closers.find(Open); It != Closers.end()) return It->second;
  std::vector<const TGrammarNode*> Opened{Open};
  const TGrammarNode* Last = Open;
  for (const TGrammarNode* N = Open->Child; N != nullptr && !Opened.empty(); N = N->Child) {
    if (auto Known = Closers.find(N); Known != Closers.end()) {
      N = Last = Known->second;        // a group walked before: on after its closer
      continue;
    }
    Last = N;
    if (IsOpeningNode(N)) {
      Opened.push_back(N);
    } else if (IsClosingNode(N)) {
      Closers.emplace(Opened.back(), N);
      Opened.pop_back();
    }
  }
  for (const TGrammarNode* Unclosed : Opened) Closers.emplace(Unclosed, Last);
  return Closers.at(Open);
}

void BuildShape(const TGrammarNode* First, TGrammarShape& Shape) {
  Shape = TGrammarShape{};
  TShapeBuilder(Shape).AddRules(First);
}

std::vector<bool> ReachedRules(const TGrammarShape& Shape) {
  std::vector<bool> Reached(Shape.Rules.size(), false);
  if (Shape.Rules.empty()) return Reached;
  std::vector<int> Pending{0};
  Reached[0] = true;
  while (!Pending.empty()) {
    const int R = Pending.back();
    Pending.pop_back();
    ForEachElement(Shape, Shape.Rules[static_cast<size_t>(R)].Body,
                   [&](const TElement& E, int) {
                     if (E.Kind != TElementKind::Reference || E.Index < 0) return;
                     if (Reached[static_cast<size_t>(E.Index)]) return;
                     // Marked before it is queued, so a rule enters Pending once at most and
                     // recursive rules cannot keep the loop running.
                     Reached[static_cast<size_t>(E.Index)] = true;
                     Pending.push_back(E.Index);
                   });
  }
  return Reached;
}

std::string ShownText(std::string_view Name) {
  // Most texts hold no control character: they are copied as they are.
  if (std::none_of(Name.begin(), Name.end(), [](char C) { return static_cast<unsigned char>(C) < 32; })) {
    return std::string(Name);
  }
  std::string Text;
  Text.reserve(Name.size() + 8);
  for (char C : Name) {
    if (static_cast<unsigned char>(C) < 32) {
      Text += '^';
      Text += static_cast<char>(C + 64);
    } else {
      Text += C;
    }
  }
  return Text;
}

std::string TerminalText(std::string_view Name) {
  if (Name.empty()) return "end of input";
  return IsPonctChar(Name[0]) ? "'" + ShownText(Name) + "'" : ShownText(Name);
}
