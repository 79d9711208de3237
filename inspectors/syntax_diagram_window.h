// TSyntaxDiagramWindow: the railroad diagram of the rule in which the cursor of the front
// grammar window stands, or of every rule. It follows that window: the cursor's moves, and
// its text a short pause after each change, read apart from the last generation.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/grammar_model.h"
#include "vision/app/timer_queue.h"
#include "vision/views/window.h"
#include "vision/views/window_placement.h"

class TDiagramView;
class TEditWindow;
class TStaticText;
struct TDiagramBox;

// The cursor's place and the texts of the window's last line.
inline constexpr const char* DiagramKeysText =
    "Enter follow  Backspace back  A all rules  Tab next box";
inline constexpr const char* NoGrammarText = "No grammar window is open";

// The grammar window nearest the front of the desktop, the one a diagram window follows.
TEditWindow* FrontGrammarWindow();

// A rule by its name and which of the rules of that name it is (0 the first): a grammar with
// a name defined twice shows each definition, and the place outlives the model it came from.
struct TRuleRef {
  std::string Name;
  size_t Nth = 0;
  bool operator==(const TRuleRef&) const = default;
};

class TSyntaxDiagramWindow : public TWindow {
public:
  explicit TSyntaxDiagramWindow(const TRect& Bounds);
  ~TSyntaxDiagramWindow() override;

  void HandleEvent(TEvent& Event) override;
  // A change of the desktop's size scales the bounds last given to it (by its opener, a
  // move, a zoom) to the new size, inside the desktop, so that after the screen shrinks
  // past its least size and grows back the window is where it was, whole.
  void CalcBounds(TRect& Bounds, TPoint Delta) override;
  void ChangeBounds(const TRect& Bounds) override;

  // Reads the front grammar window now: its text when it changed, its cursor's rule.
  void Follow();
  bool ShowsAllRules() const { return AllRules; }
  const std::string& ShownRule() const { return Shown.Name; }

  TDiagramView* View;                  // the diagrams; a subview
  TStaticText* InfoLine;               // the last line: the keys, or where the text stopped

private:
  void Rebuild(const std::string& Path, std::string Text);
  void ShowRule(const TRuleRef& Rule);
  void ShowModel();
  void Choose(const TDiagramBox& Box);
  void SetInfo(const std::string& Text);
  void SetGrammarTitle(const std::string& Path);

  std::shared_ptr<TGrammarModel> Model;  // the last text that parsed
  std::string SeenTitle;               // of the grammar window followed
  std::string SeenText;                // its text at the last look
  std::optional<std::string> ReadText; // the text last read into a model, parsed or not
  uint16_t SeenCursor = 0xFFFF;        // its cursor at the last look
  const TEditWindow* SeenWindow = nullptr;  // compared only, never followed
  TRuleRef CursorRule;                 // the rule the cursor stood in at the last look
  TRuleRef Shown;                      // the rule shown (one rule at a time)
  std::vector<TRuleRef> Back;          // the rules shown before each followed name
  std::string Problem;                 // where the text stopped parsing; empty when it parses
  bool AllRules = false;
  TWindowPlacement Placement;          // the bounds last given, not those of a screen's change
  TTimerId LookTimer = 0;              // the next look at the grammar window
  TTimerId PauseTimer = 0;             // runs from the last change of its text
};
