// Check grammar: the editor's text read into a model of its own, checked, and shown in the
// Messages window; the last generation's state and its inspectors are left as they were.
#include "workbench/check_command.h"

#include <memory>

#include "analysis/grammar_checks.h"
#include "analysis/grammar_model.h"
#include "dos/fsplit.h"
#include "grammar/generation_state.h"
#include "inspectors/edit_watch.h"
#include "inspectors/inspector_commands.h"
#include "inspectors/tile_beside.h"
#include "vision/app/desktop.h"
#include "vision/app/program.h"
#include "vision/dialogs/message_box.h"
#include "workbench/grammar_edit_window.h"
#include "workbench/grammar_window_place.h"
#include "workbench/help_contexts.h"
#include "workbench/quick_fix_command.h"

namespace {

constexpr const char* NoProblemsText = "No problems found in ";

std::string FileNameOf(const std::string& Path) {
  std::string Dir, Name, Ext;
  FSplit(Path, Dir, Name, Ext);
  return Name + Ext;
}

// "1 error", "2 warnings": Count and Word, plural when not one.
std::string Counted(int Count, const char* Word) {
  return std::to_string(Count) + " " + Word + (Count == 1 ? "" : "s");
}

// "2 errors, 1 warning and 3 notes in CALC.GRM", naming only the severities that occur.
std::string Summary(const std::string& Name, const std::vector<TDiagnostic>& Findings) {
  int Counts[3] = {0, 0, 0};
  for (const TDiagnostic& D : Findings) ++Counts[static_cast<int>(D.Severity)];
  const char* Words[3] = {"error", "warning", "note"};
  std::vector<std::string> Parts;
  for (int S = 0; S < 3; ++S)
    if (Counts[S] > 0) Parts.push_back(Counted(Counts[S], Words[S]));
  std::string Text;
  for (size_t I = 0; I < Parts.size(); ++I)
    Text += (I == 0 ? "" : I + 1 == Parts.size() ? " and " : ", ") + Parts[I];
  return Text + " in " + Name;
}

TMessageEntry PlainEntry(const std::string& File, std::string Text) {
  TMessageEntry Entry;
  Entry.File = File;
  Entry.Plain = true;
  Entry.Diagnostic.Message = std::move(Text);
  return Entry;
}

}  // namespace

std::vector<TMessageEntry> CheckEntries(const std::string& File,
                                        const std::vector<TDiagnostic>& Findings) {
  std::vector<TMessageEntry> Entries;
  if (Findings.empty()) {
    Entries.push_back(PlainEntry(File, NoProblemsText + FileNameOf(File)));
    return Entries;
  }
  for (const TDiagnostic& D : Findings) Entries.push_back(TMessageEntry{File, D, false});
  Entries.push_back(PlainEntry(File, Summary(FileNameOf(File), Findings)));
  return Entries;
}

TBackgroundRun& CheckRun() {
  static TBackgroundRun Run;
  return Run;
}

namespace {

// The text of the grammar window whose check goes, looked at for edits.
TEditWatch& CheckWatch() {
  static TEditWatch Watch(CheckRun());
  return Watch;
}

void StartCheck(TGrammarEditWindow* Window, bool Again);

// What the check of one grammar window's text found: its findings, or a failure of memory.
struct TCheckResult {
  bool Done = false;
  std::string Text;                    // the text checked
  std::vector<TDiagnostic> Findings;
  std::vector<bool> Fixable;           // per finding: a quick fix is offered for it
};

// On the worker thread; a run stopped meanwhile ends early (its answer is dropped).
TCheckResult RunCheck(const std::string& Title, std::string Text, uint8_t Style, TStopToken Stop) {
  TCheckResult Result;
  Result.Text = Text;
  TGrammarModel Model;
  Result.Done = BuildModel(Title, std::move(Text), Style, false, Model) && !Stop.Stopped() &&
                CheckGrammar(Model, Result.Findings, Stop) == TAnalysisEnd::Done;
  if (Result.Done) Result.Fixable = FixableFindings(Model, Result.Findings);
  return Result;
}

TMessageSet GrammarSet(const std::string& Title, TGrammarEditWindow* Window) {
  TMessageSet Set;
  Set.Subject = Title;
  Set.HelpCtx = hcMessages;
  Set.Grammar = Window->GetSerial();
  return Set;
}

// A grammar window closed while its check ran: the Messages window says so, where it still
// says "Checking".
void ForgetCheck(const std::string& Title, TGrammarWindowPlace Place) {
  auto* Messages = static_cast<TMessagesWindow*>(Message(DeskTop, evBroadcast, cmFindMessages, nullptr));
  if (Messages == nullptr || Messages->List->Set.Grammar != Place.GetSerial()) return;
  TMessageSet Set;
  Set.Subject = Title;
  Set.HelpCtx = hcMessages;
  Set.Entries.push_back(PlainEntry(Title, FileNameOf(Title) + GrammarClosedText));
  Messages->ShowSet(std::move(Set));
}

// While the check of Text goes, an edit of the grammar stops it; it is made again on the new
// text once the typing pauses (the Messages window still saying "Checking").
void WatchCheck(const std::string& Title, TGrammarWindowPlace Place, std::string Text) {
  CheckWatch().Watch(Place.GetSerial(), std::move(Text), [Title, Place] {
    if (TGrammarEditWindow* Window = Place.Find()) StartCheck(Window, true);
    else ForgetCheck(Title, Place);
  });
}

// The answer of a check, on the user interface's thread: the Messages window filled, and
// kept in sight of the grammar window, which stays in front when there is nothing to go
// through, above the line that says so. An answer that comes Late, after the keys went on,
// leaves them with the window they go to, ending above the messages.
void ShowCheck(const std::string& Title, TGrammarWindowPlace Place, TCheckResult Result, bool Late) {
  TGrammarEditWindow* Window = Place.Find();
  if (Window == nullptr) {
    ForgetCheck(Title, Place);
    return;
  }
  if (Window->CurrentText() != Result.Text) {  // edited since it was read: stale
    WatchCheck(Title, Place, std::move(Result.Text));
    CheckWatch().Look();
    return;
  }
  if (!Result.Done) {
    MessageBox(CheckNoMemoryText, mfError | mfOKButton);
    return;
  }
  const std::string Name = Window->GrammarTitle();  // saved as another name meanwhile, maybe
  TMessageSet Set = GrammarSet(Name, Window);
  Set.Entries = CheckEntries(Name, Result.Findings);
  for (size_t F = 0; F < Result.Fixable.size(); ++F) Set.Entries[F].Fixable = Result.Fixable[F];
  Set.Text = std::move(Result.Text);
  Set.GoTo = [Place](const TMessageEntry& Entry) {
    // The window checked; once it has gone, one opened on its file since.
    TGrammarEditWindow* Target = Place.Find();
    if (Target == nullptr) Target = GrammarWindowOn(Entry.File);
    if (Target == nullptr) {
      MessageBox("\x03" + FileNameOf(Entry.File) + GrammarClosedText, mfError | mfOKButton);
      return;
    }
    ShowGrammarPlace(Target, Entry.Plain ? TSourcePos{} : Entry.Diagnostic.Where, cmFindMessages);
  };
  Set.Fix = [Place](const TMessageEntry& Entry) { QuickFixEntry(Place, Entry); };
  TView* Typing = DeskTop->Current;
  TMessagesWindow* Messages = ShowMessages(std::move(Set));
  if (Messages == nullptr) return;
  if (Late && Typing != nullptr && Typing != Messages) {
    Typing->Select();
    if (WindowsOverlap(Typing, Messages)) KeepAbove(Typing, Messages);
  } else if (Result.Findings.empty()) {
    ShowGrammarPlace(Window, TSourcePos{}, cmFindMessages);
  } else {
    KeepAbove(Window, Messages);
  }
}

// The check of Window's text on the worker thread; Again: asked for again after an edit,
// the Messages window already saying "Checking" and the keys going on.
void StartCheck(TGrammarEditWindow* Window, bool Again) {
  const std::string Title = Window->GrammarTitle();
  const TGrammarWindowPlace Place(Window);
  std::string Text = Window->CurrentText();
  TView* Typing = DeskTop->Current;    // where the keys go while the check runs
  auto Late = std::make_shared<bool>(Again);  // set once Start has come back without the answer
  CheckWatch().Forget();
  CheckRun().Start([Title, Text, Style = OutputStyle, Place, Late](TStopToken Stop) {
    return TRunAnswer([Title, Place, Late, Result = RunCheck(Title, Text, Style, Stop)]() mutable {
      ShowCheck(Title, Place, std::move(Result), *Late);
    });
  });
  if (!CheckRun().Busy()) return;
  *Late = true;
  WatchCheck(Title, Place, std::move(Text));
  if (Again) return;
  // A check that takes longer says so in the Messages window until its answer comes; the
  // keys meanwhile go on to the window they went to.
  TMessageSet Set = GrammarSet(Title, Window);
  Set.Entries.push_back(PlainEntry(Title, CheckingText + FileNameOf(Title) + " ..."));
  if (TMessagesWindow* Messages = ShowMessages(std::move(Set))) KeepAbove(Window, Messages);
  if (Typing != nullptr) Typing->Select();
}

}  // namespace

void CheckActiveGrammar() {
  TGrammarEditWindow* Window = GrammarInView();
  if (Window == nullptr) {
    MessageBox(CheckNoGrammarText, mfError | mfOKButton);
    return;
  }
  StartCheck(Window, false);
}

bool HandleCheckEvent(const TEvent& Event) {
  return CheckRun().HandleEvent(Event) || CheckWatch().HandleEvent(Event);
}

void CancelCheck() {
  CheckRun().Cancel();
  CheckWatch().Forget();
}
