// Finding a remembered grammar window again among the desktop's windows, and the grammar
// a window beside the editors belongs to.
#include "workbench/grammar_window_place.h"

#include "inspectors/inspector_commands.h"
#include "inspectors/syntax_diagram_window.h"
#include "inspectors/tile_beside.h"
#include "inspectors/try_window.h"
#include "vision/app/desktop.h"
#include "vision/app/program.h"
#include "workbench/grammar_edit_window.h"

TGrammarWindowPlace::TGrammarWindowPlace(TGrammarEditWindow* AWindow) : Serial(AWindow->GetSerial()) {}

TGrammarEditWindow* TGrammarWindowPlace::Find() const { return GrammarWindowOf(Serial); }

void ShowGrammarPlace(TGrammarEditWindow* Window, TSourcePos Where, uint16_t Beside) {
  TView* Other = Message(DeskTop, evBroadcast, Beside, nullptr);
  if (Other != nullptr && WindowsOverlap(Window, Other)) {
    if (Beside == cmFindMessages) KeepAbove(Window, Other);
    else TileBeside(Window, Other);
  }
  Window->Select();
  Window->MoveCursorTo(Where);
}

TGrammarEditWindow* GrammarInView() {
  if (TGrammarEditWindow* Active = ActiveGrammarWindow()) return Active;
  TView* Current = DeskTop->Current;
  if (Current == nullptr) return nullptr;
  if (auto* Try = dynamic_cast<TTryWindow*>(Current))
    return dynamic_cast<TGrammarEditWindow*>(Try->Grammar);
  if (dynamic_cast<TSyntaxDiagramWindow*>(Current) != nullptr)
    return dynamic_cast<TGrammarEditWindow*>(FrontGrammarWindow());
  uint32_t Serial = 0;
  Message(Current, evBroadcast, cmGrammarOfWindow, &Serial);
  return GrammarWindowOf(Serial);
}
