// TTryWindow: layout, loading and saving NAME.TRY, the run and its report, and the keys
// that move between the result lines and their places in the input and the grammar.
#include "inspectors/try_window.h"

#include <algorithm>
#include <cctype>
#include <ctime>

#include "analysis/try_file.h"
#include "grammar/grammar_source.h"
#include "inspectors/grammar_name.h"
#include "inspectors/inspector_commands.h"
#include "inspectors/tile_beside.h"
#include "inspectors/token_classes_dialog.h"
#include "inspectors/try_input_editor.h"
#include "inspectors/try_program.h"
#include "inspectors/try_result_views.h"
#include "vision/app/desktop.h"
#include "vision/app/program.h"
#include "vision/dialogs/message_box.h"
#include "vision/dialogs/text_layout.h"
#include "vision/editors/editor_dialog.h"
#include "vision/editors/unsaved_texts.h"
#include "vision/views/keys.h"
#include "vision/views/scroll_bar.h"

namespace {

constexpr uint32_t PauseMs = 400;      // typing stopped this long: the input runs by itself
constexpr int ExamplesAtFirst = 5;     // sentences the Examples page shows first
constexpr int ExamplesMore = 5;        // and adds on each "more"
constexpr const char* MoreText = "more ...";
constexpr const char* FillText = "Put these in the input, one sentence a line";
constexpr int NoticeWidth = 56;        // the Examples page's notice wraps at this width
constexpr TPoint MinTrySize{40, 12};
constexpr int OutcomeRows = 3;
constexpr int CaretWidth = 12;         // " 999:999 " and the divider around it
constexpr int ProgramLimitMs = 10000;  // the compiled program's run is ended after this

// The processor time this thread has used: the cost of a run, which other programs on a busy
// machine do not stretch as they stretch the clock. One run slowed down by them would
// otherwise stop the input from following the typing for the rest of the session.
double ThreadCpuMs() {
  // Zeroed first, so a failed call reads as 0 ms and not as a random time.
  timespec Now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &Now);
  return static_cast<double>(Now.tv_sec) * 1000.0 + static_cast<double>(Now.tv_nsec) / 1e6;
}

// The open windows, entered by the constructor and taken out by the destructor, so that
// ForgetTryGrammar can reach them without owning them.
std::vector<TTryWindow*>& OpenTryWindows() {
  static std::vector<TTryWindow*> Windows;
  return Windows;
}

// The input pane's height in a window Height lines high: a quarter of the inside.
int InputRows(int Height) { return std::clamp((Height - 2) / 4, 2, 8); }

std::string TitleFor(const TGrammarSource& Grammar) {
  return "Try [" + GrammarNameOf(Grammar) + "]";
}

// NAME.TRY beside a grammar with a file; none while it is untitled.
std::string TryPathFor(const TGrammarSource& Grammar) {
  // Only a title with a slash counts as a path. The empty result for any other title switches
  // loading and saving off.
  std::string Title = Grammar.GrammarTitle();
  return Title.find('/') == std::string::npos ? std::string() : TryFileName(Title);
}

// A problem of the file functions ("cannot read ...") as a sentence in an error box.
void ReportProblem(std::string Problem) {
  // toupper is defined only for unsigned char values and EOF, hence the cast; the test keeps an
  // empty text from being indexed.
  if (!Problem.empty()) Problem[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(Problem[0])));
  MessageBox("\x03" + Problem, mfError | mfOKButton);
}

TScrollBar* InsertBar(TWindow& Window, const TRect& Bounds, uint8_t AGrowMode) {
  auto* Bar = new TScrollBar(Bounds);
  Bar->GrowMode = AGrowMode;
  Window.Insert(Bar);
  return Bar;
}

}  // namespace

double TTryWindow::QuickRunMs = 50;

// ---- making ---------------------------------------------------------------------------------

TTryWindow::TTryWindow(const TRect& Bounds, TGrammarSource* AGrammar, uint16_t AHelpCtx)
    : TWindow(Bounds, TitleFor(*AGrammar), wnNoNumber), Grammar(AGrammar),
      GrammarView(dynamic_cast<TView*>(AGrammar)) {
  Options |= ofTileable;
  HelpCtx = AHelpCtx;
  EventMask |= evBroadcast;
  TRect R = GetExtent();
  R.Grow(-1, -1);
  const TRect Bar(R.B.X, R.A.Y, R.B.X + 1, R.B.Y);  // upright from the start; Layout places it
  InputBar = InsertBar(*this, Bar, gfGrowLoX | gfGrowHiX);
  Outcome = new TTryOutcomeView(R);
  Caret = new TTryCaretView(R);
  Input = new TTryInputEditor(R, InputBar, Caret);
  Pages = new TTryPageBar(R);
  ResultBar = InsertBar(*this, Bar, gfGrowLoX | gfGrowHiX | gfGrowHiY);
  TScrollBar* TreeHBar = StandardScrollBar(sbHorizontal);
  TreeView = new TTryOutline(R, TreeHBar, ResultBar);
  LineView = new TTryLineList(R, nullptr, ResultBar);
  LineView->Hide();
  Insert(Outcome);
  Insert(Caret);
  Insert(Pages);
  Insert(LineView);
  Insert(TreeView);
  Insert(Input);
  Layout();
  OpenTryWindows().push_back(this);
  LoadInput();
  Input->OnChange = [this] { InputEdited(); };
  Run();
}

TTryWindow::~TTryWindow() {
  if (PauseTimer != 0 && Application != nullptr) Application->KillTimer(PauseTimer);
  auto& Windows = OpenTryWindows();
  // Without this ForgetTryGrammar would walk into a destroyed window.
  Windows.erase(std::remove(Windows.begin(), Windows.end(), this), Windows.end());
}

// The input's rows a quarter of the height; the outcome, the page names and the results
// below them.
void TTryWindow::Layout() {
  auto Put = [](TView* View, TRect Bounds) { View->Locate(Bounds); };
  TRect R = GetExtent();
  R.Grow(-1, -1);
  const int InputBottom = R.A.Y + InputRows(Size.Y);
  const int ResultTop = InputBottom + OutcomeRows + 1;
  Put(InputBar, TRect(R.B.X, R.A.Y, R.B.X + 1, InputBottom));
  Put(Outcome, TRect(R.A.X, InputBottom, R.B.X, InputBottom + OutcomeRows));
  Put(Caret, TRect(R.B.X - CaretWidth, InputBottom, R.B.X, InputBottom + 1));
  Put(Input, TRect(R.A.X, R.A.Y, R.B.X, InputBottom));
  Put(Pages, TRect(R.A.X, InputBottom + OutcomeRows, R.B.X, ResultTop));
  Put(ResultBar, TRect(R.B.X, ResultTop, R.B.X + 1, R.B.Y));
  const TRect Result(R.A.X, ResultTop, R.B.X, R.B.Y);
  Put(TreeView, Result);
  Put(LineView, Result);
}

void TTryWindow::ChangeBounds(const TRect& Bounds) {
  TWindow::ChangeBounds(Bounds);
  Placement.Changed(*this);
  Layout();
}

void TTryWindow::CalcBounds(TRect& Bounds, TPoint Delta) {
  if (!Placement.Follow(*this, Bounds, Delta)) TWindow::CalcBounds(Bounds, Delta);
}

void TTryWindow::SizeLimits(TPoint& Min, TPoint& Max) {
  TWindow::SizeLimits(Min, Max);
  Min = MinTrySize;
}

// ---- NAME.TRY -------------------------------------------------------------------------------

// A file that cannot be read is never written over: the window keeps its input apart.
void TTryWindow::LoadInput() {
  TryPath = TryPathFor(*Grammar);
  Input->FileName = TryPath;
  if (TryPath.empty()) return;
  TTryFile File;
  std::string Problem;
  if (!LoadTryFile(TryPath, File, Problem)) {
    ReportProblem(Problem + "\x0D\x03" "It is left as it is.");
    UnreadablePath = TryPath;
    TryPath.clear();
    return;
  }
  Input->SetText(File.Input);
  Classes = std::move(File.Classes);
  InputChanged = false;
}

bool TTryWindow::SaveInput() {
  if (TryPath.empty()) return true;
  TTryFile File{Input->Text(), Classes};
  std::string Problem;
  // Another open text behind NAME.TRY (a link) is never written over; the grammar itself is
  // refused by SaveTryFile.
  if (const std::string Open = OpenTextAt(TryPath, Input); !Open.empty() && Open != Grammar->GrammarTitle()) {
    ReportProblem("cannot write " + TryPath + ": it is open in another window as " + Open);
    return false;
  }
  if (!SaveTryFile(TryPath, File, Problem, Grammar->GrammarTitle())) {
    ReportProblem(Problem);
    return false;
  }
  InputChanged = false;
  Input->MarkSaved();
  return true;
}

void TTryWindow::Retitle() {
  Title = TitleFor(*Grammar);
  TryPath = TryPathFor(*Grammar);
  Input->FileName = TryPath;
  if (TryPath == UnreadablePath) TryPath.clear();
  if (Frame != nullptr) Frame->DrawView();
}

// An input typed while NAME.TRY could not be read has nowhere to go: closing loses it, so the
// user is asked. An untitled grammar's input goes with the grammar, which asks itself.
bool TTryWindow::DropsUnkeptInput() {
  if (UnreadablePath.empty()) return true;
  return MessageBox("\x03" "The input cannot be kept in " + UnreadablePath + ".\x0D\x03" "Close it all the same?",
                    mfConfirmation | mfYesButton | mfNoButton) == cmYes;
}

bool TTryWindow::Valid(uint16_t Command) {
  if (Command == cmValid || !InputChanged) return TWindow::Valid(Command);
  if (TryPath.empty()) return DropsUnkeptInput() && TWindow::Valid(Command);
  switch (EditorDialog(edSaveModify, &TryPath)) {
    case cmYes: return SaveInput() && TWindow::Valid(Command);
    case cmNo: InputChanged = false; return TWindow::Valid(Command);
    default: return false;
  }
}

// The window stays open without its grammar. Clearing the pointers makes Run and ShowGrammarPlace
// return early, and the pending timer is stopped because its run would have nothing to read.
void TTryWindow::ForgetGrammar() {
  Grammar = nullptr;
  GrammarView = nullptr;
  if (PauseTimer != 0) Application->KillTimer(PauseTimer);
  PauseTimer = 0;
  Report = TTryReport{};
  Report.Summary = "No grammar";
  Report.Detail = "The grammar window has been closed; nothing can be run.";
  ShowReport();
}

// ---- running --------------------------------------------------------------------------------

void TTryWindow::Run() {
  if (PauseTimer != 0) Application->KillTimer(PauseTimer);
  PauseTimer = 0;
  if (Grammar == nullptr) return;
  const double Start = ThreadCpuMs();
  std::string Name = Grammar->GrammarTitle(), Text = Grammar->GrammarText().Contents();
  if (!Session.Holds(Name, Text, Classes)) {
    Examples.clear();
    NoticeLines = 0;
  }
  bool Done = Session.SetGrammar(Name, Text, Classes) && Session.Run(Input->Text(), Report);
  LastRunMs = ThreadCpuMs() - Start;
  RunsByItself = LastRunMs <= QuickRunMs;
  if (!Done) {
    Report = TTryReport{};
    Report.Summary = "Out of memory";
    Report.Detail = "Not enough memory to try this input.";
  }
  ShowReport();
}

// Coming to front runs again when the grammar changed meanwhile.
void TTryWindow::SetState(uint16_t AState, bool Enable) {
  TWindow::SetState(AState, Enable);
  // Input is still null if the state changes while the constructor is at work, and Grammar is null
  // after ForgetGrammar.
  if (!(AState & sfSelected) || !Enable || Input == nullptr || Grammar == nullptr) return;
  if (!Session.Holds(Grammar->GrammarTitle(), Grammar->GrammarText().Contents(), Classes)) Run();
}

// Every edit replaces the timer, so the pause counts from the last one: edits at 0, 200 and 300 ms
// give one run at about 700 ms. After a slow run no timer is set; the outcome says so, while the
// result page keeps the last run's result.
void TTryWindow::InputEdited() {
  InputChanged = true;
  if (Grammar == nullptr || Application == nullptr) return;
  if (PauseTimer != 0) Application->KillTimer(PauseTimer);
  PauseTimer = 0;
  if (RunsByItself) {
    PauseTimer = Application->SetTimer(PauseMs);
    return;
  }
  Outcome->ShowOutcome(TTryVerdict::NotRun, "Changed",
                       "A run takes " + std::to_string(static_cast<int>(LastRunMs)) +
                           " ms, too long to follow the typing: F9 runs the input.",
                       "");
}

void TTryWindow::ShowClassesOnBar() {
  std::string Text = "\xB3 ~C~lasses:";
  bool Any = false;
  for (const auto& [Word, Class] : Session.KeyWordClasses()) {
    // Words of class Literal are left out, and when no others remain the bar says "none".
    if (Class == TTokenClass::Literal) continue;
    Text += " " + Word + "=" + std::string(TokenClassName(Class));
    Any = true;
  }
  if (!Any) Text += " none";
  Pages->Classes = Text;
  Pages->DrawView();
}

void TTryWindow::ShowReport() {
  Outcome->ShowOutcome(Report.Verdict, Report.Summary, Report.Detail, Report.Place);
  ShowClassesOnBar();
  TreeView->ShowTree(&Report);
  if (Report.Verdict == TTryVerdict::InputError) TreeView->FocusLast();
  ShowPage(Pages->Page);
}

void TTryWindow::ShowPage(TTryPage Page) {
  Pages->Page = Page;
  Pages->DrawView();
  bool Tree = Page == TTryPage::Tree;
  if (Page == TTryPage::Symbols) LineView->ShowLines(&Report.Symbols);
  if (Page == TTryPage::Trace) LineView->ShowLines(&Report.Trace);
  if (Page == TTryPage::Examples) {
    if (Examples.empty()) MoreExamples();
    LineView->ShowLines(&Examples);
  }
  if (Page == TTryPage::Program) LineView->ShowLines(&ProgramPage);
  bool WasCurrent = Current == TreeView || Current == LineView;
  if (Tree) {
    LineView->Hide();
    TreeView->Show();
  } else {
    TreeView->Hide();
    LineView->Show();
  }
  if (WasCurrent) (Tree ? static_cast<TView*>(TreeView) : LineView)->Select();
}

// ---- examples -------------------------------------------------------------------------------

// The page: the line that puts them all in the input, the sentences, and "more ..." when
// there may be others; or a notice of why there are none, or of why there are fewer than
// asked for (the search reached its bound), wrapped, after the sentences.
void TTryWindow::MoreExamples() {
  size_t Shown = ExampleSentences().size();
  int Wanted = static_cast<int>(Shown) + (Shown == 0 ? ExamplesAtFirst : ExamplesMore);
  std::string Why;
  TSourcePos At;
  Examples = Session.Examples(Wanted, Why, At);
  NoticeLines = 0;
  if (Examples.empty()) {
    if (!Session.Generated()) Why = "The grammar does not generate.";
    if (Why.empty()) Why = "No sentence found.";
    AddNotice(Why, At);
    return;
  }
  const bool More = Examples.size() == static_cast<size_t>(Wanted);
  Examples.insert(Examples.begin(), {FillText, {}, 0, {}});
  if (More) Examples.push_back({MoreText, {}, 0, {}});
  if (!Why.empty()) AddNotice(Why, {});
}

// The notice's lines at the end of the page, begun with a capital and ended with a stop.
void TTryWindow::AddNotice(std::string Why, TSourcePos At) {
  Why[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(Why[0])));
  for (TextLine& Line : WrapText(Why + (Why.back() == '.' ? "" : "."), NoticeWidth)) {
    Examples.push_back({std::move(Line.Text), {}, 0, At});
    ++NoticeLines;
  }
}

bool TTryWindow::IsNotice(const TTryLine& Line) const {
  for (size_t I = Examples.size() - NoticeLines; I < Examples.size(); ++I) {
    if (&Examples[I] == &Line) return true;
  }
  return false;
}

std::vector<std::string> TTryWindow::ExampleSentences() const {
  std::vector<std::string> Sentences;
  if (!Session.Generated() || Examples.empty() || Examples.front().Text != FillText) return Sentences;
  for (size_t I = 0; I + NoticeLines < Examples.size(); ++I) {
    const std::string& Text = Examples[I].Text;
    if (Text != FillText && Text != MoreText) Sentences.push_back(Text);
  }
  return Sentences;
}

void TTryWindow::UseExample(const TTryLine& Line) {
  if (Line.Text == MoreText) {
    int Focus = LineView->Focused;
    MoreExamples();
    LineView->ShowLines(&Examples, Focus);
    return;
  }
  if (ExampleSentences().empty() || IsNotice(Line)) return;  // a notice, no sentence
  if (Line.Text == FillText) {
    std::string Text;
    for (const std::string& Sentence : ExampleSentences()) Text += (Text.empty() ? "" : "\r\n") + Sentence;
    Input->ReplaceText(Text);
  } else {
    Input->ReplaceText(Line.Text);
  }
  Run();
  Input->Select();
}

// ---- the compiled program -------------------------------------------------------------------

// Alt+P: the input run now by the try run and by the program Make compiled, side by side.
void TTryWindow::RunCompiledProgram() {
  if (Grammar == nullptr) return;
  Run();
  const std::string Program = CompiledProgram(Grammar->GrammarTitle());
  TProgramRun Ran;
  if (!Program.empty()) Ran = RunProgram(Program, Input->Text(), ProgramLimitMs);
  ProgramPage = ProgramLines(Program, Ran, Report);
  ShowPage(TTryPage::Program);
}

// ---- places ---------------------------------------------------------------------------------

void TTryWindow::ShowInputPlace(const TTryLine& Line) {
  Input->ShowPlace(Line.Input, Line.Length);
}

void TTryWindow::ShowGrammarPlace(TSourcePos Where) {
  if (GrammarView == nullptr || Where.Line == 0) return;
  Message(GrammarView, evBroadcast, cmShowGrammarPlace, &Where);
  if (WindowsOverlap(GrammarView, this)) TileBeside(GrammarView, this);
  GrammarView->Select();
}

// F4: the place of the focused tree node or line; from the input, the error's decision.
void TTryWindow::FocusedGrammarPlace() {
  if (Current == TreeView) {
    if (const TTryNode* Node = TreeView->FocusedNode()) ShowGrammarPlace(Node->Line.Grammar);
  } else if (Current == LineView) {
    if (const TTryLine* Line = LineView->FocusedLine()) ShowGrammarPlace(Line->Grammar);
  } else {
    ShowGrammarPlace(Report.ErrorGrammar);
  }
}

void TTryWindow::ChooseClasses() {
  if (!Session.Generated()) {
    MessageBox("\x03" "The grammar has to generate" "\x0D\x03" "before its classes can be set",
               mfError | mfOKButton);
    return;
  }
  if (!ChooseTokenClasses(Session.KeyWordClasses(), Classes)) return;
  // The classes are kept in NAME.TRY with the input, so changing them makes the file due for
  // saving as well.
  InputChanged = true;
  Run();
}

// ---- events ---------------------------------------------------------------------------------

bool TTryWindow::HandleKey(TEvent& Event) {
  switch (Event.KeyCode) {
    case kbF9:
    case kbCtrlEnter: Run(); return true;
    case kbF4: FocusedGrammarPlace(); return true;
    case kbAltT: ShowPage(TTryPage::Tree); return true;
    case kbAltS: ShowPage(TTryPage::Symbols); return true;
    case kbAltR: ShowPage(TTryPage::Trace); return true;
    case kbAltM: ShowPage(TTryPage::Examples); return true;
    case kbAltC: ChooseClasses(); return true;
    case kbAltP: RunCompiledProgram(); return true;
    default: return false;
  }
}

bool TTryWindow::HandleBroadcast(TEvent& Event) {
  switch (Event.Command) {
    // Clearing the event on a true result makes this window the answer that ShowTryWindow gets
    // from Message.
    case cmFindTryWindow: return Grammar != nullptr && Event.InfoPtr == Grammar;
    case cmGrammarSaved:
      if (Grammar == nullptr || Event.InfoPtr != Grammar) return false;
      {
        std::string OldPath = TryPath;
        Retitle();
        // A new path means the grammar was saved under another name; the input is then written
        // beside it even if unchanged.
        if (InputChanged || TryPath != OldPath) SaveInput();
      }
      return false;  // every window of the grammar hears it
    case cmTimerExpired:
      // Other timers' broadcasts arrive here too, so only the window's own id counts. It is zeroed
      // before Run, which then has no timer left to stop.
      if (PauseTimer == 0 || TimerOf(Event) != PauseTimer) return false;
      PauseTimer = 0;
      Run();
      return false;
    case cmOutlineItemSelected:
      if (Event.InfoPtr != TreeView) return false;
      if (const TTryNode* Node = TreeView->FocusedNode()) ShowInputPlace(Node->Line);
      return true;
    case cmListItemSelected:
      if (Event.InfoPtr != LineView) return false;
      if (const TTryLine* Line = LineView->FocusedLine()) {
        // On the Examples page a chosen line goes into the input; on the others it shows its place
        // there.
        if (Pages->Page == TTryPage::Examples) UseExample(*Line);
        else ShowInputPlace(*Line);
      }
      return true;
    case cmTryPageClicked: ShowPage(Pages->Page); return true;
    default: return false;
  }
}

void TTryWindow::HandleEvent(TEvent& Event) {
  // The subviews come first; an event they have cleared matches none of the branches below.
  TWindow::HandleEvent(Event);
  bool Handled = false;
  if (Event.What == evKeyDown) Handled = HandleKey(Event);
  else if (Event.What == evBroadcast) Handled = HandleBroadcast(Event);
  else if (Event.What == evCommand) {
    switch (Event.Command) {
      case cmTryRun: Run(); Handled = true; break;
      case cmTryGrammarPlace: FocusedGrammarPlace(); Handled = true; break;
      case cmTryExamples: ShowPage(TTryPage::Examples); Handled = true; break;
      case cmTryClasses: ChooseClasses(); Handled = true; break;
      case cmSave:
        // Only the grammar is saved here. NAME.TRY follows when the cmGrammarSaved broadcast comes
        // back.
        if (GrammarView != nullptr) Message(GrammarView, evCommand, cmSave, nullptr);
        Handled = true;
        break;
      default: break;
    }
  }
  if (Handled) ClearEvent(Event);
}

// ---- the Debug menu's entry -----------------------------------------------------------------

void ShowTryWindow(TGrammarSource* Grammar, uint16_t HelpCtx) {
  if (Grammar == nullptr && dynamic_cast<TTryWindow*>(DeskTop->Current) != nullptr) return;
  if (Grammar == nullptr) {
    MessageBox(TryNeedsGrammarText, mfError | mfOKButton);
    return;
  }
  if (TView* Open = Message(DeskTop, evBroadcast, cmFindTryWindow, Grammar)) {
    Open->Select();
    return;
  }
  Application->InsertWindow(new TTryWindow(MakeRoomBeside(dynamic_cast<TView*>(Grammar)), Grammar, HelpCtx));
}

void ForgetTryGrammar(const TGrammarSource* Grammar) {
  for (TTryWindow* Window : OpenTryWindows())
    if (Window->Grammar == Grammar) Window->ForgetGrammar();
}
