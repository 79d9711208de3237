// TMessagesWindow: the "Messages" window at the foot of the desktop, one line per message
// of a grammar check or a compile, the details of the focused line below them. Whoever
// fills it says what Enter does with a line; the window itself knows no grammar.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "analysis/diagnostic.h"
#include "vision/app/timer_queue.h"
#include "vision/dialogs/list_viewer.h"
#include "vision/views/window.h"

struct TMessageEntry {
  std::string File;                    // full name of the file Where is in; "" for none
  TDiagnostic Diagnostic;              // severity, place, message, details, help page
  bool Plain = false;                  // a line of text alone (a summary): no severity, no place
  bool Fixable = false;                // a quick fix is known for it: marked, and F4 previews it
};

// What Enter or a double click does with a line (a copy: it may refill the window).
using TMessageAction = std::function<void(const TMessageEntry&)>;

struct TMessageSet {
  std::vector<TMessageEntry> Entries;  // in the order shown
  std::string Subject;                 // full name of the file most places are in: lines of
                                       // another file name theirs
  TMessageAction GoTo;                 // Enter's action; empty: Enter does nothing
  TMessageAction Fix;                  // F4's action on a fixable line; empty: none
  uint16_t HelpCtx = 0;                // the window's page, for lines without one of their own
  bool CompilerForm = false;           // lines as compilers print them (a compile's messages)
  uint32_t Grammar = 0;                // serial number of the grammar window they belong to
  std::string Text;                    // that window's text the places are in; "" when
                                       // they are not in its text
};

// Set after its grammar was saved as New, Old before: the lines' file names and the names
// that end its plain lines ("... in OLD.GRM") follow.
void RetitleSet(TMessageSet& Set, const std::string& Old, const std::string& New);

// The mark in the last column of a fixable line's severity: a small diamond.
inline constexpr char FixableMark = '\x04';

// A line as the list shows it: severity in 8 columns (a fixable one marked in the last),
// the place (and the file name when it is not the subject's) in 8 or more, then the
// message; a plain line is its message alone.
std::string MessageLine(const TMessageEntry& Entry, const std::string& Subject);
// A line in the compiler's form: "NAME.PAS:LINE:COL: severity: message" (the file's name
// and the place as far as known); a plain line is its message alone.
std::string CompilerLine(const TMessageEntry& Entry);

class TMessageList : public TListViewer {
public:
  TMessageList(const TRect& Bounds, TScrollBar* AVScrollBar);

  std::string GetText(int Item, int MaxLen) override;
  void FocusItem(int Item) override;
  void SelectItem(int Item) override;   // Space, Enter or a double click: the action
  void HandleEvent(TEvent& Event) override;
  const TPalette* GetPalette() const override;
  // The focused line's help page; hcNoContext when it has none, so the window's shows.
  uint16_t GetHelpCtx() override;

  void NewSet(TMessageSet ASet);
  const TMessageEntry* FocusedEntry() const;
  // Entry's line in the form of the set shown.
  std::string LineOf(const TMessageEntry& Entry) const;

  TMessageSet Set;                     // what is shown
  TView* Details = nullptr;            // redrawn as the focus moves; a sibling, not owned
};

// Below the list: a rule, then the focused line's message in full when the list cuts it,
// and its detail lines, each wrapped to the width; when they do not all fit, the last row
// says how many more there are.
class TMessageDetails : public TView {
public:
  TMessageDetails(const TRect& Bounds, const TMessageList* AList);
  void Draw() override;
  const TPalette* GetPalette() const override;
  // The rows that Draw shows below the rule, before they are cut to the height.
  std::vector<std::string> Rows() const;

private:
  const TMessageList* List;
};

class TMessagesWindow : public TWindow {
public:
  // Over the bottom rows of Desktop (the desktop's extent).
  explicit TMessagesWindow(const TRect& Desktop);

  // Answers cmFindMessages and, for the grammar of its set, cmGrammarOfWindow; follows
  // that grammar's cmGrammarRetitled.
  void HandleEvent(TEvent& Event) override;
  void ChangeBounds(const TRect& Bounds) override;
  // Docked at the desktop's foot: a change of screen size moves it with the bottom edge and
  // keeps its height, as far as the desktop has room.
  void CalcBounds(TRect& Bounds, TPoint Delta) override;
  void SizeLimits(TPoint& Min, TPoint& Max) override;
  // Shows Set, its first line focused, the window's help page Set.HelpCtx. When the places
  // are in the text of a grammar window, they follow that text as it is edited, as an
  // editor's bookmarks do: looked at every tenth of a second and before Enter.
  void ShowSet(TMessageSet Set);
  // Moves the places to the grammar window's present text.
  void Look();
  ~TMessagesWindow() override;

  TMessageList* List;                  // subviews
  TMessageDetails* Details;

private:
  void Layout();
  TScrollBar* ListScrollBar;
  TTimerId LookTimer = 0;
};

// Fills the open Messages window with Set, or makes one at the foot of the desktop, and
// brings it forward; nullptr when the window could not be made.
TMessagesWindow* ShowMessages(TMessageSet Set);
