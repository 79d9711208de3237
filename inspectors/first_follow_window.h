// TFirstFollowWindow: the grammar's FIRST and FOLLOW sets and its decisions' predict sets
// as a list of lines, the conflicts marked and coloured; Enter on a line hands its place to
// whoever filled the window. One window, refilled for whichever grammar is asked for.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "inspectors/first_follow_lines.h"
#include "vision/dialogs/list_viewer.h"
#include "vision/views/window.h"

// What Enter or a double click does with a line's place.
using TPlaceAction = std::function<void(TSourcePos)>;

class TFirstFollowList : public TListViewer {
public:
  TFirstFollowList(const TRect& Bounds, TScrollBar* AHScrollBar, TScrollBar* AVScrollBar);

  // As the list viewer draws, with conflict lines in their own colour.
  void Draw() override;
  std::string GetText(int Item, int MaxLen) override;
  void SelectItem(int Item) override;   // Space, Enter or a double click: the action
  // Enter; Tab and Shift+Tab to the next and the previous conflict.
  void HandleEvent(TEvent& Event) override;
  const TPalette* GetPalette() const override;

  void NewLines(std::vector<TFirstFollowLine> ALines, TPlaceAction AGoTo);

  std::vector<TFirstFollowLine> Lines;
  TPlaceAction GoTo;                   // may be empty

private:
  // Whether Item is the first line of a run of conflict lines: a decision's heading.
  bool StartsConflict(int Item) const;
  void FocusConflict(int Step);
};

class TFirstFollowWindow : public TWindow {
public:
  // Over the whole of Desktop (the desktop's extent); tiled with the other windows.
  explicit TFirstFollowWindow(const TRect& Desktop);

  // Answers cmFindFirstFollow.
  void HandleEvent(TEvent& Event) override;
  // Titles the window "First/Follow [NAME]" after the file name Name and shows Lines, the
  // first focused.
  void ShowLines(const std::string& Name, std::vector<TFirstFollowLine> Lines, TPlaceAction GoTo);
  // The columns a line can use without scrolling.
  int LineWidth() const;

  TFirstFollowList* List;              // the interior; a subview
  std::string GrammarName;             // the grammar shown: its file name without extension
};

// Fills the open First/Follow window with the sets of Model (the grammar Name), or makes
// one over the desktop, and brings it forward with the help page HelpCtx; nullptr when
// the window could not be made.
TFirstFollowWindow* ShowFirstFollow(const TGrammarModel& Model, const TFirstFollow& Sets,
                                    const std::string& Name, TPlaceAction GoTo, uint16_t HelpCtx);
