// The list of live editors and the two rescues that read it: the emergency action of an
// orderly end (a hang-up, SIGTERM) and the crash step, which runs in the signal handler.
#include "vision/editors/unsaved_texts.h"

#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dos/file_replacement.h"
#include "vision/editors/editor.h"
#include "vision/editors/emergency_save.h"
#include "vision/platform/fixed_text.h"
#include "vision/platform/termination.h"
#include "vision/platform/write_all.h"

namespace {

std::vector<TEditor*>& LiveEditors() {
  static std::vector<TEditor*> Editors;
  return Editors;
}

// Copies every text that needs it and says where each went once the terminal is back.
void SaveUnsavedTexts() {
  std::vector<TEmergencyText> Texts;
  for (TEditor* E : LiveEditors())
    if (E->NeedsRescue()) Texts.push_back({E, E->RescueName()});
  const std::vector<std::string> Written = SaveEmergencyCopies(Texts);
  TFixedText Copy, Line;
  for (size_t I = 0; I < Texts.size(); ++I) {
    Copy.Clear();
    if (I < Written.size()) Copy << Written[I];
    EmergencyReport(Texts[I].FileName.c_str(), Copy, Line);
    ReportAfterRestore(std::string(Line.View()));
  }
}

// The same after a crash, inside the signal handler: the editors' own memory is read as it
// stands, the smaller texts first, and each line goes to stderr at once.
void RescueAfterCrash() noexcept {
  constexpr size_t MaxTexts = 64;
  const TEditor* Order[MaxTexts];
  size_t Count = 0;
  for (const TEditor* E : LiveEditors()) {
    if (!E->NeedsRescue() || Count == MaxTexts) continue;
    size_t At = Count++;
    for (; At > 0 && Order[At - 1]->Storage().Length() > E->Storage().Length(); --At)
      Order[At] = Order[At - 1];
    Order[At] = E;
  }
  TFixedText Copy, Line;
  for (size_t I = 0; I < Count; ++I) {
    const TGapBuffer& Text = Order[I]->Storage();
    const char* Name = Order[I]->RescueName().c_str();
    WriteEmergencyCopy(Name, Text.Front(), Text.Back(), Copy);
    EmergencyReport(Name, Copy, Line);
    WriteAll(STDERR_FILENO, Line.View());
    WriteAll(STDERR_FILENO, "\n");
  }
}

}  // namespace

void RegisterUnsavedText(TEditor* Editor) {
  static bool Registered = false;
  if (!Registered) {
    PrepareEmergencyPlaces();
    AddEmergencyAction(SaveUnsavedTexts);
    SetCrashRescue(RescueAfterCrash);
    Registered = true;
  }
  LiveEditors().push_back(Editor);
}

void UnregisterUnsavedText(TEditor* Editor) noexcept {
  auto& Editors = LiveEditors();
  Editors.erase(std::remove(Editors.begin(), Editors.end(), Editor), Editors.end());
}

std::string OpenTextAt(const std::string& Path, const TEditor* Except) {
  for (const TEditor* E : LiveEditors())
    if (E != Except && !E->RescueName().empty() && IsSameFile(Path, E->RescueName())) return E->RescueName();
  return {};
}
