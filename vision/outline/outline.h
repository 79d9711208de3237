// TOutline over TNode: the framework's own concrete outline, a tree of texts
// built with NewNode and owned by the outline. The vision demo shows one.
#pragma once

#include <string>

#include "vision/outline/outline_viewer.h"

struct TNode {
  TNode* Next = nullptr;       // next sibling
  std::string Text;
  TNode* ChildList = nullptr;  // first child
  bool Expanded = true;
};

// A node with its children and its next sibling; nullptr without memory.
TNode* NewNode(const std::string& text, TNode* children = nullptr, TNode* next = nullptr) noexcept;
void DisposeNode(TNode* node) noexcept;  // the node, its children and its later siblings

class TOutline : public TOutlineViewer {
 public:
  // Takes the tree over and lays it out.
  TOutline(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar, TNode* aRoot);
  ~TOutline() override;  // disposes of the tree

  TNode* Root;

  void Adjust(void* node, bool expand) override;
  void* GetChild(void* node, int i) override;
  int GetNumChildren(void* node) override;
  void* GetRoot() override;
  std::string GetText(void* node) override;
  bool HasChildren(void* node) override;
  bool IsExpanded(void* node) override;
};
