// TFirstFollowWindow: the grammar's FIRST and FOLLOW sets and its decisions' predict sets
// as a list of lines, the conflicts marked and coloured; Enter on a line hands its place to
// whoever filled the window. One window, refilled for whichever grammar is asked for, and
// following that grammar's text as it is typed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "inspectors/background_run.h"
#include "inspectors/first_follow_lines.h"
#include "vision/app/timer_queue.h"
#include "vision/dialogs/list_viewer.h"
#include "vision/views/window.h"
#include "vision/views/window_placement.h"

// What Enter or a double click does with a line's place.
using TPlaceAction = std::function<void(TSourcePos)>;

class TStaticText;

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

  // Shows ALines, the first focused; KeepFocus keeps the focused line and the top instead.
  void NewLines(std::vector<TFirstFollowLine> ALines, TPlaceAction AGoTo, bool KeepFocus = false);

  std::vector<TFirstFollowLine> Lines;
  TPlaceAction GoTo;                   // may be empty

private:
  // Whether Item is the first line of a run of conflict lines: a decision's heading.
  bool StartsConflict(int Item) const;
  void FocusConflict(int Step);
};

// The sets of one text: what a run computes and the window keeps, to wrap them again.
struct TFirstFollowSets {
  TGrammarModel Model;
  TFirstFollow Sets;
  std::string Text;                    // the text they were computed from
};

// Computes the sets of Text, the grammar Path; nullptr when memory failed or Stop was set.
std::shared_ptr<const TFirstFollowSets> ComputeSets(const std::string& Path, std::string Text,
                                                    uint8_t Style, TStopToken Stop = {});

class TFirstFollowWindow : public TWindow {
public:
  explicit TFirstFollowWindow(const TRect& Bounds);
  ~TFirstFollowWindow() override;

  // Answers cmFindFirstFollow and, for the grammar shown, cmGrammarOfWindow; follows that
  // grammar's cmGrammarRetitled; looks at the grammar window at its timer.
  void HandleEvent(TEvent& Event) override;
  // The lines wrapped again to the new width.
  void ChangeBounds(const TRect& Bounds) override;
  // Through each change of the screen's size, placed from the bounds it was last given.
  void CalcBounds(TRect& Bounds, TPoint Delta) override;
  // Shows the sets of the grammar Name (its full file name), the first line focused;
  // Enter hands a line's place to GoTo.
  void ShowSets(const std::string& Name, std::shared_ptr<const TFirstFollowSets> Sets, TPlaceAction GoTo);
  // While the sets of the grammar Name (its full file name) of the window Serial are being
  // computed: the title, and a last line that says so; the lines of another grammar go.
  void ShowPending(const std::string& Name, uint32_t Serial);
  // Follows the grammar window of Serial (it answers cmFindGrammarWindow): a short pause
  // after its text changes, the sets are computed again on a worker thread; a text that
  // stops parsing keeps the sets shown and says where on the last line. Until then, the
  // lines' places move with the text, so Enter lands where the line's symbol now stands.
  void Follow(uint32_t Serial);
  // Looks at the grammar window now: its text and its name.
  void Look();
  // The columns a line can use without scrolling.
  int LineWidth() const;

  TFirstFollowList* List;              // the interior; a subview
  TStaticText* InfoLine;               // the last line: the keys, or where the text stopped
  std::string GrammarName;             // the grammar shown: its file name without extension
  uint32_t Grammar = 0;                // serial number of its grammar window
  TBackgroundRun Run;                  // the sets being computed

private:
  void SetGrammarName(const std::string& Name);
  void SetInfo(const std::string& Text);
  void Lay(bool KeepFocus);            // the lines of Shown at the width, places moved to Seen
  void Answer(std::shared_ptr<const TFirstFollowSets> Fresh);

  std::shared_ptr<const TFirstFollowSets> Shown;  // the sets shown
  std::string Path;                    // the grammar's full file name
  std::string Seen;                    // its text at the last look
  TTimerId LookTimer = 0;
  TTimerId PauseTimer = 0;
  int LaidWidth = 0;
  TWindowPlacement Placement;          // the bounds last given, not those of a screen's change
};

inline constexpr const char* FirstFollowKeysText = "Enter the place  Tab next conflict";

// Fills the open First/Follow window with the sets of Sets (the grammar Name), or makes one
// at Bounds, and brings it forward with the help page HelpCtx; nullptr when the window
// could not be made.
TFirstFollowWindow* ShowFirstFollow(std::shared_ptr<const TFirstFollowSets> Sets, const std::string& Name,
                                    TPlaceAction GoTo, uint16_t HelpCtx, const TRect& Bounds);
