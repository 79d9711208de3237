// TOutline: the tree questions answered over TNode's links.
#include "vision/outline/outline.h"

#include <new>

// Implements a concrete outline over nodes linked by first child and next sibling. The base viewer
// asks its questions through the overrides, which cast the untyped pointers back to TNode. The
// outline owns everything reachable from Root and frees it on destruction.
TNode* NewNode(const std::string& text, TNode* children, TNode* next) noexcept {
  try {
    return new TNode{next, text, children, true};
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

// Recursion covers the child lists and the loop covers siblings, so stack depth follows the tree's
// depth, not the length of a list.
void DisposeNode(TNode* node) noexcept {
  while (node != nullptr) {
    TNode* next = node->Next;
    DisposeNode(node->ChildList);
    delete node;
    node = next;
  }
}

TOutline::TOutline(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar, TNode* aRoot)
    : TOutlineViewer(bounds, aHScrollBar, aVScrollBar), Root(aRoot) {
  // Update calls the tree overrides, which are still pure virtual while the base constructor runs,
  // so the layout has to wait until here.
  Update();
}

TOutline::~TOutline() { DisposeNode(Root); }

void TOutline::Adjust(void* node, bool expand) { static_cast<TNode*>(node)->Expanded = expand; }

void* TOutline::GetChild(void* node, int i) {
  TNode* child = static_cast<TNode*>(node)->ChildList;
  while (child != nullptr && i-- > 0) child = child->Next;
  return child;
}

int TOutline::GetNumChildren(void* node) {
  int count = 0;
  for (TNode* child = static_cast<TNode*>(node)->ChildList; child != nullptr; child = child->Next) ++count;
  return count;
}

void* TOutline::GetRoot() { return Root; }

std::string TOutline::GetText(void* node) { return static_cast<TNode*>(node)->Text; }

bool TOutline::HasChildren(void* node) { return static_cast<TNode*>(node)->ChildList != nullptr; }

bool TOutline::IsExpanded(void* node) { return static_cast<TNode*>(node)->Expanded; }
