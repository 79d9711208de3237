// TOutlineViewer: a scrolling view of a tree, one line per visible node, with the
// tree graph drawn to the left of each text. The tree is abstract: subclasses
// answer GetRoot, GetNumChildren, GetChild, GetText, HasChildren, IsExpanded and
// keep the expanded state in their nodes through Adjust. Used by TOutline and
// the workbench's syntax tree.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "vision/views/scroller.h"

// Flags passed to GetGraph and to the ForEach/FirstThat actions.
constexpr uint16_t ovExpanded = 0x01;  // the node shows its children
constexpr uint16_t ovChildren = 0x02;  // the node has children
constexpr uint16_t ovLast = 0x04;      // the last child of its parent

// Broadcast to the owner when a node is selected (Enter or a double click);
// InfoPtr is the outline viewer.
constexpr uint16_t cmOutlineItemSelected = 301;

class TOutlineViewer : public TScroller {
 public:
  // Node, its level (the root 0), its line number among the visible nodes, the
  // lines of the graph to continue (bit L set: the ancestor at level L has a
  // later sibling) and its ov... flags.
  using NodeTest = std::function<bool(void* node, int level, int position, uint32_t lines, uint16_t flags)>;
  using NodeAction = std::function<void(void* node, int level, int position, uint32_t lines, uint16_t flags)>;

  TOutlineViewer(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar);

  int Foc = 0;  // line number of the focused node

  // ---- the tree, answered by the subclass
  virtual void Adjust(void* node, bool expand) = 0;
  virtual void* GetChild(void* node, int i) = 0;      // nullptr past the last child
  virtual int GetNumChildren(void* node) = 0;
  virtual void* GetRoot() = 0;                          // nullptr: an empty outline
  virtual std::string GetText(void* node) = 0;
  virtual bool HasChildren(void* node) = 0;
  virtual bool IsExpanded(void* node) = 0;

  // ---- the platform's behaviour, open to overrides
  // The graph before a node's text: one column pair per ancestor level below
  // the root ("│ " or blanks), the branch ("├─", or "└─" for the last child),
  // then the marker: "+" for a collapsed node with children, "─" otherwise.
  virtual std::string GetGraph(int level, uint32_t lines, uint16_t flags);
  virtual void* GetNode(int i);          // the node on visible line i, or nullptr
  virtual bool IsSelected(int i);        // the focused line
  virtual void Selected(int i);          // Enter or a double click: broadcasts cmOutlineItemSelected
  virtual void Focused(int i);           // the focus moves to line i: sets Foc

  // Counts the visible lines and the widest one, sets the scroll limits from
  // them and keeps the focus inside. Call after the tree or its state changed.
  void Update();
  void ExpandAll(void* node);            // node and every node below it
  void* FirstThat(const NodeTest& test); // over the visible nodes, in line order
  void ForEach(const NodeAction& action);

  void Draw() override;
  const TPalette* GetPalette() const override;  // normal, focused, selected, collapsed
  // Up/Down/PgUp/PgDn/Home/End (Ctrl+PgUp/PgDn too) move the focus, "+" expands,
  // "-" collapses, "*" expands all below, Enter toggles and selects; a click
  // focuses, a click on the marker or a double click toggles.
  void HandleEvent(TEvent& event) override;

 private:
  bool Traverse(void* root, const NodeTest& test, void*& found);
  void MoveFocus(int line);
  void Toggle(int line);
  void ClickAt(TPoint local, bool isDouble);
  bool HandleKey(const TEvent& event);
};
