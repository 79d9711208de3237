// The syntax tree window. Children of the root are the rules; of a rule, the items of its
// first alternative; of any other item, the items of the alternative that follows its own.
#include "inspectors/syntax_tree_window.h"

#include "grammar/generation_state.h"
#include "inspectors/grammar_name.h"
#include "inspectors/inspector_commands.h"
#include "vision/views/scroll_bar.h"

// ---- outline --------------------------------------------------------------------------------

TSyntaxOutline::TSyntaxOutline(const TRect& Bounds, TScrollBar* AHScrollBar,
                               TScrollBar* AVScrollBar, TGrammarNode* ARuleList)
    : TOutlineViewer(Bounds, AHScrollBar, AVScrollBar), Root(nullptr) {
  NewRoot(ARuleList);
}

// Gives the outline a root record of its own, so no grammar node is changed to hang the rules
// under it. ARuleList has to be a node of CurrentTree, because that is the tree kept alive here.
void TSyntaxOutline::NewRoot(TGrammarNode* ARuleList) {
  auto Fresh = std::make_unique<TGrammarNode>();
  Fresh->Name = "Root";
  Fresh->Alternative = ARuleList;
  // This may free the tree shown before, while Root still leads into it. Nothing may walk the
  // outline until Root is replaced below, so Update comes last.
  Tree = CurrentTree;
  OwnRoot = std::move(Fresh);
  Root = OwnRoot.get();
  Update();
}

// With a rule whose Child is A, where A's Child is B and A's Alternative is C, the rule shows A
// and B, and C appears under A.
TGrammarNode* TSyntaxOutline::FirstChild(TGrammarNode* Node) {
  if (Node == Root) return Node->Alternative;
  return Node->IsRule ? Node->Child : Node->Alternative;
}

// The parent decides which link joins siblings: rules are chained by Alternative, items by Child.
TGrammarNode* TSyntaxOutline::NextChild(TGrammarNode* Node, TGrammarNode* Child) {
  return Node == Root ? Child->Alternative : Child->Child;
}

void TSyntaxOutline::Adjust(void* Node, bool Expand) {
  // The fold state sits in the grammar node, so it lasts as long as the tree and not just as long
  // as this view.
  static_cast<TGrammarNode*>(Node)->Expanded = Expand;
}

void* TSyntaxOutline::GetChild(void* Node, int I) {
  auto* Parent = static_cast<TGrammarNode*>(Node);
  TGrammarNode* Child = FirstChild(Parent);
  for (; Child != nullptr && I > 0; --I) Child = NextChild(Parent, Child);
  return Child;
}

// Takes the same walk as GetChild, so each index below the count yields a node.
int TSyntaxOutline::GetNumChildren(void* Node) {
  auto* Parent = static_cast<TGrammarNode*>(Node);
  int Count = 0;
  for (TGrammarNode* Child = FirstChild(Parent); Child != nullptr; Child = NextChild(Parent, Child))
    ++Count;
  return Count;
}

void* TSyntaxOutline::GetRoot() { return Root; }

std::string TSyntaxOutline::GetText(void* Node) { return std::string(static_cast<TGrammarNode*>(Node)->Name); }

bool TSyntaxOutline::HasChildren(void* Node) {
  return FirstChild(static_cast<TGrammarNode*>(Node)) != nullptr;
}

bool TSyntaxOutline::IsExpanded(void* Node) { return static_cast<TGrammarNode*>(Node)->Expanded; }

// ---- window ---------------------------------------------------------------------------------

TSyntaxTreeWindow::TSyntaxTreeWindow()
    : TInspectorWindow("Syntax Tree", cmFindSyntaxTree, GrammarNameOf(*CompiledWindow)) {
  Options |= ofTileable;
  TScrollBar* HScrollBar = StandardScrollBar(sbHorizontal | sbHandleKeyboard);
  TScrollBar* VScrollBar = StandardScrollBar(sbVertical | sbHandleKeyboard);
  OutlineView = new TSyntaxOutline(Interior(), HScrollBar, VScrollBar, RuleList);
  Insert(OutlineView);
}

void TSyntaxTreeWindow::RefreshTree() {
  // NewRoot also reads CurrentTree, so call this once a generation has set both that and RuleList.
  OutlineView->NewRoot(RuleList);
  DrawView();
}
