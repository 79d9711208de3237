// TSyntaxTreeWindow and TSyntaxOutline: the grammar tree of the last generation as an
// outline under a "Root" line. The window keeps the tree it shows alive while it is open.
#pragma once

#include <memory>
#include <string>

#include "grammar/grammar_node.h"
#include "inspectors/inspector_window.h"
#include "vision/outline/outline_viewer.h"

class TSyntaxOutline : public TOutlineViewer {
public:
  TSyntaxOutline(const TRect& Bounds, TScrollBar* AHScrollBar, TScrollBar* AVScrollBar,
                 TGrammarNode* ARuleList);

  void Adjust(void* Node, bool Expand) override;
  void* GetChild(void* Node, int I) override;
  int GetNumChildren(void* Node) override;
  void* GetRoot() override;
  std::string GetText(void* Node) override;
  bool HasChildren(void* Node) override;
  bool IsExpanded(void* Node) override;

  // A fresh, collapsed root over ARuleList, the first rule of the newest tree.
  void NewRoot(TGrammarNode* ARuleList);

  TGrammarNode* Root;                  // the outline's own record; its Alternative is the first rule

private:
  TGrammarNode* FirstChild(TGrammarNode* Node);
  TGrammarNode* NextChild(TGrammarNode* Node, TGrammarNode* Child);
  std::unique_ptr<TGrammarNode> OwnRoot;   // what Root points to
  std::shared_ptr<TGrammarTree> Tree;      // the nodes under Root, kept while shown
};

class TSyntaxTreeWindow : public TInspectorWindow {
public:
  // Reads CompiledWindow, which must be set, and RuleList.
  TSyntaxTreeWindow();
  // Shows the newest tree, collapsed to "Root".
  void RefreshTree();

  TSyntaxOutline* OutlineView;         // the interior; a subview
};
