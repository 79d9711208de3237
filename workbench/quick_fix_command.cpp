// F4 in the Messages window: the finding found again in a fresh check of the window's
// text, its fix previewed, applied as one step of the editor's undo, and checked again.
#include "workbench/quick_fix_command.h"

#include <algorithm>

#include "analysis/grammar_checks.h"
#include "analysis/quick_fix.h"
#include "grammar/generation_state.h"
#include "vision/app/desktop.h"
#include "vision/app/program.h"
#include "vision/dialogs/message_box.h"
#include "vision/editors/file_editor.h"
#include "vision/views/commands.h"
#include "workbench/check_command.h"
#include "workbench/grammar_edit_window.h"
#include "workbench/quick_fix_dialog.h"

namespace {

// The finding of the fresh check that the line shows, or nullptr.
const TDiagnostic* SameFinding(const std::vector<TDiagnostic>& Findings, const TDiagnostic& Shown) {
  auto It = std::find_if(Findings.begin(), Findings.end(), [&](const TDiagnostic& D) {
    return D.Where == Shown.Where && D.HelpContext == Shown.HelpContext && D.Message == Shown.Message;
  });
  return It == Findings.end() ? nullptr : &*It;
}

// The edit that turns Old into New: the bytes between their common beginning and end.
TEditor::TRangeText Difference(const std::string& Old, const std::string& New) {
  size_t Front = 0;
  while (Front < Old.size() && Front < New.size() && Old[Front] == New[Front]) ++Front;
  size_t Back = 0;
  while (Back < Old.size() - Front && Back < New.size() - Front &&
         Old[Old.size() - 1 - Back] == New[New.size() - 1 - Back]) {
    ++Back;
  }
  return {static_cast<uint16_t>(Front), static_cast<uint16_t>(Old.size() - Back),
          New.substr(Front, New.size() - Front - Back)};
}

bool Apply(TGrammarEditWindow* Window, std::vector<TEditor::TRangeText> Ranges) {
  if (Window->Editor->ReplaceRanges(std::move(Ranges))) return true;
  MessageBox(FixTooLargeText, mfError | mfOKButton);
  return false;
}

}  // namespace

// A grammar this small has each fix made and checked when it is checked, so that only
// the findings whose fix is offered are marked; a larger one has them marked by kind,
// and the preview says why when a fix is refused.
constexpr size_t MaxTriedText = 4096;
constexpr size_t MaxTriedFindings = 24;

std::vector<bool> FixableFindings(const TGrammarModel& Model, const std::vector<TDiagnostic>& Findings) {
  const bool Try = Model.Source && Model.Source->GrammarText().Contents().size() <= MaxTriedText &&
                   Findings.size() <= MaxTriedFindings;
  std::vector<bool> Fixable;
  for (const TDiagnostic& D : Findings) {
    TQuickFix Fix;
    bool Marked = IsFixable(Model, D);
    if (Marked && Try && FixOfFinding(Model, Findings, D, Fix)) Marked = Fix.Offered();
    Fixable.push_back(Marked);
  }
  return Fixable;
}

void QuickFixEntry(const TGrammarWindowPlace& Place, const TMessageEntry& Entry) {
  TGrammarEditWindow* Window = Place.Find();
  if (Window == nullptr) return;
  const std::string Text = Window->CurrentText();
  TGrammarModel Model;
  std::vector<TDiagnostic> Findings;
  if (!BuildModel(Window->GrammarTitle(), Text, OutputStyle, false, Model) || !CheckGrammar(Model, Findings)) {
    MessageBox(CheckNoMemoryText, mfError | mfOKButton);
    return;
  }
  const TDiagnostic* Finding = SameFinding(Findings, Entry.Diagnostic);
  TQuickFix Fix;
  if (Finding == nullptr) {
    MessageBox(FindingGoneText, mfInformation | mfOKButton);
    return;
  }
  if (!FixOfFinding(Model, Findings, *Finding, Fix)) {
    MessageBox(CheckNoMemoryText, mfError | mfOKButton);
    return;
  }
  std::vector<std::string> Effects;
  if (Fix.Offered()) {
    TGrammarModel After;
    std::vector<TDiagnostic> Now;
    if (BuildModel(Window->GrammarTitle(), ApplyEdits(Text, Fix.Edits), OutputStyle, false, After) &&
        CheckGrammar(After, Now)) {
      Effects = FixEffects(Findings, Now);
    }
  }
  const uint16_t Choice =
      Application->ExecuteDialog(new TQuickFixDialog(Fix, Effects, true, DeskTop->Size.Y), nullptr);
  if (Choice == cmOK) {
    std::vector<TEditor::TRangeText> Ranges;
    for (const TTextEdit& E : Fix.Edits) {
      Ranges.push_back({static_cast<uint16_t>(E.Offset), static_cast<uint16_t>(E.Offset + E.Length), E.Text});
    }
    if (!Apply(Window, std::move(Ranges))) return;
  } else if (Choice == cmQuickFixAll) {
    std::string Fixed;
    int Made = 0;
    if (!FixAllOfKind(Model, Findings, *Finding, Fixed, Made)) {
      MessageBox(CheckNoMemoryText, mfError | mfOKButton);
      return;
    }
    if (!Apply(Window, {Difference(Text, Fixed)})) return;
  } else {
    return;
  }
  CheckActiveGrammar();
}
