// The result pane of the Try window: TTryOutline shows the parse tree, TTryLineList the
// symbols read, the trace or the example sentences. Enter on a line asks the window to
// show its place (cmOutlineItemSelected, cmListItemSelected).
#pragma once

#include <vector>

#include "inspectors/try_report.h"
#include "vision/dialogs/list_viewer.h"
#include "vision/outline/outline_viewer.h"

class TTryOutline : public TOutlineViewer {
public:
  TTryOutline(const TRect& Bounds, TScrollBar* AHScrollBar, TScrollBar* AVScrollBar);

  void Adjust(void* Node, bool Expand) override;
  void* GetChild(void* Node, int I) override;
  int GetNumChildren(void* Node) override;
  void* GetRoot() override;
  std::string GetText(void* Node) override;
  bool HasChildren(void* Node) override;
  // Past the levels indentation shows, the graph of that level and the depth as a number,
  // so that a deep tree's lines stay as wide as a shallow one's.
  std::string GetGraph(int Level, uint32_t Lines, uint16_t Flags) override;
  bool IsExpanded(void* Node) override;
  void HandleEvent(TEvent& Event) override;  // Enter selects without folding the node

  // Shows the tree of Report (not owned; nullptr shows nothing) with the focus on the
  // first line.
  void ShowTree(TTryReport* Report);
  const TTryNode* FocusedNode();
  void FocusLast();                    // where a run that stopped early stopped

private:
  TTryReport* Report = nullptr;
  TTryNode* Root = nullptr;
};

class TTryLineList : public TListViewer {
public:
  TTryLineList(const TRect& Bounds, TScrollBar* AHScrollBar, TScrollBar* AVScrollBar);

  std::string GetText(int Item, int MaxLen) override;
  const TPalette* GetPalette() const override;
  void HandleEvent(TEvent& Event) override;  // Enter selects the focused line, as Space does

  // Shows Lines (not owned) with the focus on Focus.
  void ShowLines(const std::vector<TTryLine>* Lines, int Focus = 0);
  const TTryLine* FocusedLine() const;

private:
  const std::vector<TTryLine>* Lines = nullptr;
};
