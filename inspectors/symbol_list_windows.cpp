// The key-word and punctuation list windows and their list boxes.
#include "inspectors/symbol_list_windows.h"

#include <algorithm>
#include <vector>

#include "grammar/grammar_source.h"
#include "inspectors/grammar_name.h"
#include "inspectors/inspector_commands.h"
#include "inspectors/symbol_lines.h"
#include "vision/views/palettes.h"
#include "vision/views/scroll_bar.h"

namespace {

// Normal and inactive text: the window's scroller text; focused and selected rows: its
// selected text; the column divider, which one column never shows.
constexpr TPalette ListPalette{"\x06\x06\x07\x07\x1D"};

// The open list boxes, so that a grammar window going away can be forgotten by each.
std::vector<TSymbolListBox*>& OpenListBoxes() {
  // Built on the first call, so a list box can register whenever it is created. The pointers are
  // not owned.
  static std::vector<TSymbolListBox*> Boxes;
  return Boxes;
}

}  // namespace

// ---- list boxes -----------------------------------------------------------------------------

TSymbolListBox::TSymbolListBox(const TRect& Bounds, TScrollBar* AScrollBar,
                               TGrammarSource* AEditWindow)
    : TListBox(Bounds, 1, AScrollBar), EditWindow(AEditWindow) {
  // NewTable cannot run here, because TableCount is still pure virtual during this constructor;
  // InsertList calls it once the box is complete.
  OpenListBoxes().push_back(this);
}

TSymbolListBox::~TSymbolListBox() {
  auto& Boxes = OpenListBoxes();
  // A box left in the registry would be a dangling pointer for the next ForgetGrammarWindow.
  Boxes.erase(std::remove(Boxes.begin(), Boxes.end(), this), Boxes.end());
}

const TPalette* TSymbolListBox::GetPalette() const { return &ListPalette; }

void TSymbolListBox::NewTable() {
  // The box holds no list of its own: rows come from GetText, and the range from TableCount just
  // after.
  NewList(nullptr);
  SetRange(TableCount());
  FocusItemNum(0);
  DrawView();
}

std::string TKeyWordsListBox::GetText(int Item, int MaxLen) {
  const TKeyWordItem* Word = EditWindow && EditWindow->KeyWordsList ? EditWindow->KeyWordsList->At(Item) : nullptr;
  return Word ? KeyWordLine(Word->Name, MaxLen) : std::string();
}

int TKeyWordsListBox::TableCount() const {
  return EditWindow && EditWindow->KeyWordsList ? EditWindow->KeyWordsList->Count() : 0;
}

std::string TPonctuationListBox::GetText(int Item, int MaxLen) {
  const TPonctItem* Ponct = EditWindow && EditWindow->PonctuationList ? EditWindow->PonctuationList->At(Item) : nullptr;
  // The full line is 5 + 4 + 19 = 28 columns; a MaxLen of 20 leaves 11 of them for the name.
  return Ponct ? PonctuationLine(Ponct->Symbol, Ponct->Name, MaxLen) : std::string();
}

int TPonctuationListBox::TableCount() const {
  return EditWindow && EditWindow->PonctuationList ? EditWindow->PonctuationList->Count() : 0;
}

void ForgetGrammarWindow(const TGrammarSource* Window) {
  // NewTable must not create or destroy a list box here, as that would change the vector being
  // walked.
  for (TSymbolListBox* Box : OpenListBoxes())
    if (Box->EditWindow == Window) {
      // Cleared before NewTable, so that TableCount gives 0 and GetText no longer reads the
      // departing window's tables.
      Box->EditWindow = nullptr;
      Box->NewTable();
    }
}

// ---- windows --------------------------------------------------------------------------------

TSymbolListWindow::TSymbolListWindow(const std::string& Label, uint16_t AFindCommand,
                                     const std::string& AName)
    : TInspectorWindow(Label, AFindCommand, AName) {
  Flags &= static_cast<uint8_t>(~(wfGrow | wfZoom));
  // Made here because the derived constructors pass it to their list box.
  VScrollBar = StandardScrollBar(sbVertical | sbHandleKeyboard);
}

void TSymbolListWindow::InsertList(TSymbolListBox* AListBox) {
  ListBox = AListBox;
  // Range and focus are set before the box joins the window.
  ListBox->NewTable();
  Insert(ListBox);
}

// InsertList must have run first: ListBox is null until then.
void TSymbolListWindow::RefreshList() { ListBox->NewTable(); }

// AEditWindow must not be null, since its name is read here; only the list box copes with null.
TKeyWordsWindow::TKeyWordsWindow(TGrammarSource* AEditWindow)
    : TSymbolListWindow("Key Words", cmFindKeyWords, GrammarNameOf(*AEditWindow)) {
  InsertList(new TKeyWordsListBox(Interior(), VScrollBar, AEditWindow));
}

TPonctuationWindow::TPonctuationWindow(TGrammarSource* AEditWindow)
    : TSymbolListWindow("Ponctuation", cmFindPonctuation, GrammarNameOf(*AEditWindow)) {
  InsertList(new TPonctuationListBox(Interior(), VScrollBar, AEditWindow));
}
