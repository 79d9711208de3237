// TGrammarShape: the grammar tree read back into rules, alternatives and elements, with
// each group's alternatives and each reference's rule found once. Every check walks this
// shape instead of the tree's Child and Alternative links.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "grammar/grammar_node.h"

enum class TElementKind : uint8_t {
  Terminal,                            // a terminal symbol
  Reference,                           // a reference to a rule, defined or not
  Option,                              // [ ... ]
  Repetition,                          // { ... }
};

struct TElement {
  TElementKind Kind = TElementKind::Terminal;
  const TGrammarNode* Node = nullptr;  // the symbol, or the group's opening bracket
  int Index = -1;                      // Terminal: terminal number; Reference: rule number
                                       // (-1: undefined); Option, Repetition: list number
};

// What a list of alternatives is.
enum class TListKind : uint8_t { RuleBody, Option, Repetition };

// One alternative: its elements in order.
struct TSequenceShape {
  std::vector<TElement> Elements;
};

// The alternatives of a rule body or of a group.
struct TListShape {
  const TGrammarNode* At = nullptr;    // the rule node, or the group's opening bracket
  TListKind Kind = TListKind::RuleBody;
  int Rule = -1;                       // the rule it lies in
  std::vector<TSequenceShape> Ways;    // its alternatives in order
};

struct TRuleShape {
  const TGrammarNode* Node = nullptr;  // the first definition of the name
  int Body = -1;                       // its list of alternatives
};

struct TGrammarShape {
  std::vector<std::string_view> TerminalNames;  // by terminal number; 0 is the end of input
  std::vector<TRuleShape> Rules;       // one per rule name, in definition order
  std::vector<TListShape> Lists;       // rule bodies and groups, each after its outer list
  std::unordered_map<std::string_view, int> RuleNumber;    // by name
  std::unordered_map<std::string_view, int> TerminalNumber;  // by text
  std::vector<const TGrammarNode*> Repeated;  // later definitions of a name, in order

  int FirstRule() const { return Rules.empty() ? -1 : 0; }
};

// The shape of the tree that begins with First (the first rule). Brackets pair as the
// parser paired them.
void BuildShape(const TGrammarNode* First, TGrammarShape& Shape);

// Whether Node opens a group.
bool IsOpeningNode(const TGrammarNode* Node);
// Whether Node closes a group.
bool IsClosingNode(const TGrammarNode* Node);
// The group's closing bracket node, as the writers find it: the first closing node along
// the Child chain from Open that no nested opening node claims (the last node when none).
const TGrammarNode* GroupCloser(const TGrammarNode* Open);

// GroupCloser of many groups, each chain walked once: a group met inside a walk gets its
// closer then, and a later walk steps over a group whose closer is known, so groups nested
// a thousand deep cost one walk, not one each.
class TGroupClosers {
public:
  const TGrammarNode* Of(const TGrammarNode* Open);

private:
  std::unordered_map<const TGrammarNode*, const TGrammarNode*> Closers;  // by opening node
};

// Per rule number: whether the first rule reaches it through references (itself included).
std::vector<bool> ReachedRules(const TGrammarShape& Shape);
// Calls Visit(element, list number) for every element of the list and of its groups.
template <class F>
void ForEachElement(const TGrammarShape& Shape, int List, F&& Visit) {
  for (const TSequenceShape& Way : Shape.Lists[static_cast<size_t>(List)].Ways) {
    for (const TElement& E : Way.Elements) {
      Visit(E, List);
      if (E.Kind == TElementKind::Option || E.Kind == TElementKind::Repetition) {
        ForEachElement(Shape, E.Index, Visit);
      }
    }
  }
}

// Text with each control character as ^ and its letter (^M^J for a line end).
std::string ShownText(std::string_view Name);
// A terminal as the grammar writes it: 'text' for a punctuation symbol, a key word
// plainly, control characters as ^ and a letter (^M^J for a line end); the empty name
// of terminal 0 is "end of input".
std::string TerminalText(std::string_view Name);
inline std::string TerminalText(const TGrammarShape& Shape, int Terminal) {
  return TerminalText(Shape.TerminalNames[static_cast<size_t>(Terminal)]);
}
