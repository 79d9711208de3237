// TTryReport: what the Try window shows of one run of a grammar on sample input, as lines
// and tree nodes that each know their place in the input and in the grammar. TTrySession
// keeps the grammar read from a window's text and makes a report per run.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analysis/grammar_model.h"
#include "analysis/try_run.h"
#include "grammar/grammar_node.h"

// One line of the Symbols, Trace or Examples page.
struct TTryLine {
  std::string Text;                    // without the indentation of Depth
  TSourcePos Input;                    // its symbol's place in the input; Line 0: none
  int Length = 0;                      // the symbol's characters there
  TSourcePos Grammar;                  // the rule or element in the grammar; Line 0: none
  int Depth = 0;                       // the trace's nesting, shown as TryIndent when drawn
};

// One node of the parse tree: a rule with the alternative taken, or a symbol read. The
// report owns every node in one store and their children in another, so a tree as deep as
// its input costs what its nodes do and is freed without recursion.
struct TTryNode {
  TTryLine Line;                       // its text and places
  bool Expanded = true;                // the outline's state, kept in the node
  uint32_t FirstChild = 0;             // its children: TTryReport::Children from here
  uint32_t ChildCount = 0;
};

enum class TTryVerdict : uint8_t {
  NotRun,                              // nothing run yet, or nothing to run
  GrammarError,                        // the grammar itself does not generate
  InputError,                          // the run stopped at the first error
  Accepted,                            // the whole input is a sentence of the grammar
};

struct TTryReport {
  TTryVerdict Verdict = TTryVerdict::NotRun;
  std::string Summary;                 // the verdict on the divider line
  std::string Detail;                  // what happened, or the first error's message
  std::string Place;                   // what was expected and where it was decided
  TSourcePos ErrorInput;               // the error's place in the input; Line 0: none
  int ErrorLength = 0;                 // the characters of the symbol found there
  TSourcePos ErrorGrammar;             // where the failed decision stands in the grammar
  std::vector<TTryLine> Symbols;       // the input's symbols in order, those never read marked
  std::vector<TTryLine> Trace;         // the run, step by step
  std::vector<TTryNode> Nodes;         // the tree's nodes, in preorder; the root first
  std::vector<uint32_t> Children;      // each node's children in order, as indices in Nodes
  TTryNode* Tree() { return Nodes.empty() ? nullptr : &Nodes.front(); }
  // The child I of Node, or nullptr.
  TTryNode* ChildOf(const TTryNode& Node, int I) {
    if (I < 0 || static_cast<uint32_t>(I) >= Node.ChildCount) return nullptr;
    return &Nodes[Children[Node.FirstChild + static_cast<uint32_t>(I)]];
  }
};

// The grammar of one window, read again only when its text or the classes change.
class TTrySession {
public:
  // Reads GrammarText (titled Title) unless it is the text read last time with the same
  // classes. False only when memory failed.
  bool SetGrammar(const std::string& Title, const std::string& GrammarText,
                  const TTokenClassChoices& Classes) noexcept;
  // Whether the grammar read last is Title's GrammarText with Classes.
  bool Holds(const std::string& ATitle, const std::string& GrammarText,
             const TTokenClassChoices& Classes) const {
    return Grammar != nullptr && GrammarText == Text && ATitle == Title && Classes == Choices;
  }
  // Runs the grammar on Input. False only when memory failed.
  bool Run(const std::string& Input, TTryReport& Report) const noexcept;
  // The first Count shortest sentences, as lines; empty for a grammar error. When none is
  // found, Why says why and NoneAt is the decision that refused the shortest, if any; when
  // fewer than Count are found because the search reached its bound, Why says so.
  std::vector<TTryLine> Examples(int Count, std::string& Why, TSourcePos& NoneAt) const noexcept;

  // The key words of the grammar with the class each has, in TSymbole's order.
  std::vector<std::pair<std::string, TTokenClass>> KeyWordClasses() const;
  bool Generated() const { return Grammar != nullptr && Grammar->Generated(); }

private:
  std::string Text, Title;             // the grammar read last
  TTokenClassChoices Choices;          // with these classes
  TGrammarModel Model;
  std::unique_ptr<TTryGrammar> Grammar;
};
