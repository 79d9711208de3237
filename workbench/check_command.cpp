// Check grammar: the editor's text read into a model of its own, checked, and shown in the
// Messages window; the last generation's state and its inspectors are left as they were.
#include "workbench/check_command.h"

#include "analysis/grammar_checks.h"
#include "analysis/grammar_model.h"
#include "dos/fsplit.h"
#include "grammar/generation_state.h"
#include "inspectors/inspector_commands.h"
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

void CheckActiveGrammar() {
  TGrammarEditWindow* Window = GrammarInView();
  if (Window == nullptr) {
    MessageBox(CheckNoGrammarText, mfError | mfOKButton);
    return;
  }
  const std::string Title = Window->GrammarTitle();
  TGrammarModel Model;
  std::vector<TDiagnostic> Findings;
  if (!BuildModel(Title, Window->CurrentText(), OutputStyle, false, Model) ||
      !CheckGrammar(Model, Findings)) {
    MessageBox(CheckNoMemoryText, mfError | mfOKButton);
    return;
  }
  RememberShownGrammar(cmFindMessages, Window);
  TMessageSet Set;
  Set.Entries = CheckEntries(Title, Findings);
  MarkFixable(Model, Set.Entries);
  Set.Subject = Title;
  Set.HelpCtx = hcMessages;
  Set.GoTo = [Place = TGrammarWindowPlace(Window)](const TMessageEntry& Entry) {
    TGrammarEditWindow* Target = Place.Find();
    if (Target == nullptr) {
      MessageBox("\x03" + FileNameOf(Entry.File) + GrammarClosedText, mfError | mfOKButton);
      return;
    }
    ShowGrammarPlace(Target, Entry.Plain ? TSourcePos{} : Entry.Diagnostic.Where, cmFindMessages);
  };
  Set.Fix = [Place = TGrammarWindowPlace(Window)](const TMessageEntry& Entry) { QuickFixEntry(Place, Entry); };
  ShowMessages(std::move(Set));
  // Nothing to go through: the grammar stays in front, above the line that says so, ready
  // for F9.
  if (Findings.empty()) ShowGrammarPlace(Window, TSourcePos{}, cmFindMessages);
}
