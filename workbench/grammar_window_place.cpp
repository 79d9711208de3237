// Finding a remembered grammar window again among the desktop's windows.
#include "workbench/grammar_window_place.h"

#include <map>

#include "vision/app/desktop.h"
#include "vision/app/program.h"
#include "workbench/grammar_edit_window.h"

namespace {

// By the find broadcast of a window that shows a grammar: the grammar window it shows.
std::map<uint16_t, TGrammarWindowPlace>& ShownGrammars() {
  static std::map<uint16_t, TGrammarWindowPlace> Shown;
  return Shown;
}

}  // namespace

TGrammarWindowPlace::TGrammarWindowPlace(TGrammarEditWindow* AWindow)
    : Window(AWindow), Title(AWindow->GrammarTitle()) {}

TGrammarEditWindow* TGrammarWindowPlace::Find() const {
  TGrammarEditWindow* Same = nullptr;
  TGrammarEditWindow* Named = nullptr;
  // The visit goes on after a match, since the remembered window may come later than another
  // window of the same title.
  DeskTop->ForEach([&](TView* View) {
    auto* Grammar = dynamic_cast<TGrammarEditWindow*>(View);
    if (Grammar == nullptr || Grammar->GrammarTitle() != Title) return;
    // The title has already matched here, so a new window that reuses the old address under
    // another name is not taken for the remembered one.
    if (static_cast<const void*>(Grammar) == Window) Same = Grammar;
    if (Named == nullptr) Named = Grammar;
  });
  return Same != nullptr ? Same : Named;
}

void ShowGrammarPlace(TGrammarEditWindow* Window, TSourcePos Where, uint16_t Beside) {
  if (TView* Other = Message(DeskTop, evBroadcast, Beside, nullptr)) {
    TRect Bounds = Window->GetBounds();
    const int Top = Other->GetBounds().A.Y;
    // With Window on rows 0 to 20 and the other's top at 15, the bottom becomes 15. A window
    // starting at or below that top, or left shorter than the minimum height, keeps its bounds.
    if (Bounds.A.Y < Top && Bounds.B.Y > Top && Top - Bounds.A.Y >= TWindow::MinWinSize.Y) {
      Bounds.B.Y = Top;
      Window->Locate(Bounds);
    }
  }
  Window->Select();
  Window->MoveCursorTo(Where);
}

void RememberShownGrammar(uint16_t Shower, TGrammarEditWindow* Window) {
  // Window must not be null, because the place reads its title at once. An earlier place under the
  // same Shower is replaced.
  ShownGrammars()[Shower] = TGrammarWindowPlace(Window);
}

TGrammarEditWindow* GrammarInView() {
  if (TGrammarEditWindow* Active = ActiveGrammarWindow()) return Active;
  if (DeskTop->Current == nullptr) return nullptr;
  // The current window alone is asked, not the whole desktop. The first Shower it answers settles
  // the result, even when Find gives nullptr.
  for (const auto& [Shower, Place] : ShownGrammars())
    if (Message(DeskTop->Current, evBroadcast, Shower, nullptr) != nullptr) return Place.Find();
  return nullptr;
}
