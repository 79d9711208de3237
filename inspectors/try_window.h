// TTryWindow: a grammar window's grammar tried on sample input. An editor pane holds the
// input (kept in NAME.TRY beside the grammar, saved with the grammar's Save); after each
// run, on F9 or by itself after a pause in typing, the outcome lines and a result pane
// show the parse tree, the symbols read, the trace or example sentences. The grammar is
// read from the grammar window's current text, never from the last generation.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/try_tokens.h"
#include "inspectors/try_report.h"
#include "inspectors/try_status_views.h"
#include "vision/app/timer_queue.h"
#include "vision/views/window.h"
#include "vision/views/window_placement.h"

class TGrammarSource;
class TScrollBar;
class TTryCaretView;
class TTryInputEditor;
class TTryLineList;
class TTryOutline;

class TTryWindow : public TWindow {
public:
  // For AGrammar, which must be a view (a grammar editor window); loads its NAME.TRY.
  TTryWindow(const TRect& Bounds, TGrammarSource* AGrammar, uint16_t AHelpCtx);
  ~TTryWindow() override;

  void HandleEvent(TEvent& Event) override;
  void SetState(uint16_t AState, bool Enable) override;
  void SizeLimits(TPoint& Min, TPoint& Max) override;
  // The panes laid out again: the input keeps its share of the height.
  void ChangeBounds(const TRect& Bounds) override;
  // Through each change of the screen's size, placed from the bounds it was last given.
  void CalcBounds(TRect& Bounds, TPoint Delta) override;
  // A changed input asks "NAME.TRY has been modified. Save?" first (Yes, No, Cancel); one
  // whose NAME.TRY could not be read asks whether to close without keeping it.
  bool Valid(uint16_t Command) override;

  void Run();                          // reads the grammar again if it changed, then runs
  void ShowPage(TTryPage Page);
  // The grammar window is going away: nothing more is read from it.
  void ForgetGrammar();
  // Writes NAME.TRY for the grammar's present name; false after reporting a failure.
  bool SaveInput();

  TGrammarSource* Grammar;             // not owned; nullptr once its window is gone
  TTryInputEditor* Input = nullptr;    // the sample input; a subview
  TTryOutcomeView* Outcome = nullptr;  // the verdict and its details; a subview
  TTryPageBar* Pages = nullptr;        // the page names and the classes; a subview
  TTryOutline* TreeView = nullptr;     // the Tree page; a subview
  TTryLineList* LineView = nullptr;    // the other pages; a subview
  TTryReport Report;                   // the last run
  std::vector<TTryLine> Examples;      // the Examples page: fill line, shortest first, more
  size_t NoticeLines = 0;              // the last of Examples: a notice, no sentence
  std::vector<TTryLine> ProgramPage;   // the Program page: the compiled program's last run
  TTokenClassChoices Classes;          // the token classes chosen for this grammar
  std::string TryPath;                 // NAME.TRY of the grammar's name; empty while untitled
  std::string UnreadablePath;          // a NAME.TRY that failed to load, never written
  bool InputChanged = false;           // changed since loaded or saved
  bool RunsByItself = true;            // the last run was quick enough to follow the typing
  double LastRunMs = 0;                // the processor time the last run took

  // The processor time of a run, in milliseconds, up to which the input runs by itself a
  // pause after the typing; the same for every window.
  static double QuickRunMs;

private:
  void LoadInput();
  bool DropsUnkeptInput();             // the user's word to lose an input NAME.TRY cannot hold
  void ShowReport();
  void ShowClassesOnBar();
  void InputEdited();
  void ShowInputPlace(const TTryLine& Line);
  void ShowGrammarPlace(TSourcePos Where);
  void FocusedGrammarPlace();
  void ChooseClasses();
  void UseExample(const TTryLine& Line);
  void MoreExamples();
  void AddNotice(std::string Why, TSourcePos At);
  bool IsNotice(const TTryLine& Line) const;  // a line of Examples' notice
  void RunCompiledProgram();
  std::vector<std::string> ExampleSentences() const;  // those the Examples page lists
  bool HandleKey(TEvent& Event);
  bool HandleBroadcast(TEvent& Event);
  void Retitle();

  void Layout();

  TView* GrammarView = nullptr;        // Grammar as the view it is
  TScrollBar* InputBar = nullptr;      // subviews beside the input and the results
  TScrollBar* ResultBar = nullptr;
  TTryCaretView* Caret = nullptr;
  TTrySession Session;
  TTimerId PauseTimer = 0;
  TWindowPlacement Placement;          // the bounds last given, not those of a screen's change
};

// Debug, Try input: the Try window of Grammar (the active grammar window, or nullptr when
// the active window is none), made or brought to front.
void ShowTryWindow(TGrammarSource* Grammar, uint16_t HelpCtx);
// Called as a grammar window is destroyed: its Try window reads it no more.
void ForgetTryGrammar(const TGrammarSource* Grammar);

inline constexpr const char* TryNeedsGrammarText =
    "\x03" "Cannot try input." "\x0D\x03" "A grammar window has to be active";
