// TGrammarNode, one node of the grammar tree, and TGrammarTree, the nodes of one run.
// The parser makes the nodes; the code writers and the syntax tree window read them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "grammar/name_index.h"

// Where a symbol or an error lies in the grammar text: line and column, both from 1, the
// column as the editor shows it (a tab goes on to the next multiple of 8). Every line end
// (CR LF, a lone CR, a lone LF) starts a new line. {0, 0}: nowhere.
struct TSourcePos {
  uint32_t Line = 0;
  uint32_t Col = 0;
  bool operator==(const TSourcePos&) const = default;
};

// Plain data: a tree frees its nodes as blocks, with nothing to destroy one by one.
struct TGrammarNode {
  std::string_view Name;               // symbol text, quoted text without apostrophes, or
                                       // bracket: viewing the tree's Text (parser)
  TGrammarNode* Child = nullptr;       // next node of the alternative; rule, "[", "{": first node
  TGrammarNode* Alternative = nullptr; // rule: next rule; first node of an alternative: next one
  bool IsTerminal = false;             // scanner's IsTerminal when made
  bool IsMeta = false;                 // scanner's IsMeta when made: true for brackets
  bool Emitted = false;                // rule nodes: procedure written in this run (code writers)
  bool Expanded = false;               // shown expanded in the syntax tree window
  bool IsRule = false;                 // made by a rule definition
  TSourcePos Where;                    // where the symbol began in the text (parser)
};
static_assert(std::is_trivially_destructible_v<TGrammarNode>);

// The nodes of one generation run, kept under shared ownership: the newest tree is
// CurrentTree, and a window that still shows an older tree keeps that one alive.
class TGrammarTree {
public:
  explicit TGrammarTree(size_t AMaxNodes = SIZE_MAX) : MaxNodes(AMaxNodes) {}
  TGrammarTree(const TGrammarTree&) = delete;
  TGrammarTree& operator=(const TGrammarTree&) = delete;

  // A node with every field zero, or nullptr when no memory is left for one more.
  // Inline: the parser asks once per symbol.
  TGrammarNode* NewNode() noexcept {
    if (Count >= MaxNodes || (Count % BlockSize == 0 && !AddBlock())) return nullptr;
    return new (Blocks.back()[Count++ % BlockSize].Bytes) TGrammarNode{};
  }
  // Enters a rule node in the index by name; the first rule of a name keeps its place.
  void AddRule(TGrammarNode* Rule);
  // The first rule whose Name equals Name exactly, or nullptr.
  TGrammarNode* FindRule(std::string_view Name) const;
  size_t NodeCount() const { return Count; }

  std::shared_ptr<const std::string> Text;  // the grammar text as read: what the names view
  TGrammarNode* First = nullptr;       // first rule of the run: what RuleList points to
  TSourcePos End;                      // just past the last character of the text

private:
  // Nodes come in blocks of this many: one allocation per block, not per handful of nodes.
  // A node is made in its block's storage when handed out: a block is written once, as it
  // fills, and released with the tree, with no node to destroy.
  static constexpr size_t BlockSize = 512;
  struct TNodeStorage {
    alignas(TGrammarNode) std::byte Bytes[sizeof(TGrammarNode)];
  };
  bool AddBlock() noexcept;            // false when no memory is left for one
  std::vector<std::unique_ptr<TNodeStorage[]>> Blocks;  // stable addresses
  size_t Count = 0;                    // nodes handed out
  TNameIndex<TGrammarNode, &TGrammarNode::Name> RuleIndex;  // by rule name
  size_t MaxNodes;                     // a run with a memory cap (tests) stops here
};

// The tree of the newest run; RuleList points into it. Null before the first run.
extern thread_local std::shared_ptr<TGrammarTree> CurrentTree;

// The first rule named Name in the newest tree (by RuleList when no tree is made), or nullptr.
TGrammarNode* FindRule(std::string_view Name);
