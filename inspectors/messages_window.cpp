// The Messages window: its list of lines, the details pane below it, the layout that
// splits the interior between them, and the find-or-make of ShowMessages.
#include "inspectors/messages_window.h"

#include <algorithm>

#include "dos/fsplit.h"
#include "inspectors/inspector_commands.h"
#include "inspectors/moved_places.h"
#include "vision/app/desktop.h"
#include "vision/app/program.h"
#include "vision/dialogs/text_layout.h"
#include "vision/editors/edit_window.h"
#include "vision/editors/file_editor.h"
#include "vision/views/draw_buffer.h"
#include "vision/views/keys.h"
#include "vision/views/palettes.h"
#include "vision/views/scroll_bar.h"

namespace {

constexpr const char* MessagesTitle = "Messages";
constexpr int PreferredHeight = 12;    // frame, five lines, the rule, four detail rows
constexpr int SeverityWidth = 8;       // "warning" and a blank
constexpr int PlaceWidth = 8;          // "123:45" and blanks
constexpr char RuleChar = '\xC4';      // ─
constexpr const char* MoreRowsHint = ": F5 zooms the window";
constexpr uint32_t LookMs = 100;       // how often the grammar window's text is looked at

// Normal and inactive text: the window's scroller text; focused and selected rows: its
// selected text; the column divider, which one column never shows.
constexpr TPalette ListPalette{"\x06\x06\x07\x07\x1D"};
// The rule in the window's passive frame colour, the text in its scroller text.
constexpr TPalette DetailsPalette{"\x01\x06"};

std::string FileNameOf(const std::string& Path) {
  std::string Dir, Name, Ext;
  FSplit(Path, Dir, Name, Ext);
  return Name + Ext;
}

// At least one blank follows the text: 7 characters are padded to 8, while 8 become 9 and push the
// rest of the line one column right.
std::string Padded(std::string Text, size_t Width) {
  if (Text.size() < Width) Text.resize(Width, ' ');
  else Text.push_back(' ');
  return Text;
}

std::string PlaceText(const TMessageEntry& Entry, const std::string& Subject) {
  std::string Place;
  if (!Entry.File.empty() && Entry.File != Subject) Place = FileNameOf(Entry.File);
  const TSourcePos& Where = Entry.Diagnostic.Where;
  if (Where.Line != 0) {
    if (!Place.empty()) Place += ' ';
    Place += std::to_string(Where.Line) + ":" + std::to_string(Where.Col);
  }
  return Place;
}

void AppendWrapped(std::vector<std::string>& Rows, const std::string& Text, int Width) {
  for (TextLine& Line : WrapText(Text, Width)) Rows.push_back(std::move(Line.Text));
}

}  // namespace

std::string MessageLine(const TMessageEntry& Entry, const std::string& Subject) {
  const TDiagnostic& D = Entry.Diagnostic;
  if (Entry.Plain) return D.Message;
  std::string Severity = Padded(std::string(SeverityText(D.Severity)), SeverityWidth);
  if (Entry.Fixable) Severity.back() = FixableMark;
  return Severity + Padded(PlaceText(Entry, Subject), PlaceWidth) + D.Message;
}

// Builds "NAME.EXT:12:5: error: text" and drops what is not known: a column of 0, then the line,
// then the file. With none of them the line starts at the severity, without a leading blank.
std::string CompilerLine(const TMessageEntry& Entry) {
  const TDiagnostic& D = Entry.Diagnostic;
  if (Entry.Plain) return D.Message;
  std::string Line;
  if (!Entry.File.empty()) Line = FileNameOf(Entry.File) + ":";
  if (D.Where.Line != 0) {
    Line += std::to_string(D.Where.Line) + ":";
    if (D.Where.Col != 0) Line += std::to_string(D.Where.Col) + ":";
  }
  if (!Line.empty()) Line += " ";
  return Line.append(SeverityText(D.Severity)).append(": ").append(D.Message);
}

void RetitleSet(TMessageSet& Set, const std::string& Old, const std::string& New) {
  const std::string OldName = " in " + FileNameOf(Old);
  if (Set.Subject == Old) Set.Subject = New;
  for (TMessageEntry& Entry : Set.Entries) {
    if (Entry.File == Old) Entry.File = New;
    std::string& Text = Entry.Diagnostic.Message;
    if (Entry.Plain && Text.size() >= OldName.size() &&
        Text.compare(Text.size() - OldName.size(), OldName.size(), OldName) == 0)
      Text.replace(Text.size() - OldName.size(), OldName.size(), " in " + FileNameOf(New));
  }
}

// ---- list -----------------------------------------------------------------------------------

TMessageList::TMessageList(const TRect& Bounds, TScrollBar* AVScrollBar)
    : TListViewer(Bounds, 1, nullptr, AVScrollBar) {}

const TPalette* TMessageList::GetPalette() const { return &ListPalette; }

std::string TMessageList::GetText(int Item, int MaxLen) {
  if (Item < 0 || static_cast<size_t>(Item) >= Set.Entries.size()) return {};
  std::string Line = LineOf(Set.Entries[static_cast<size_t>(Item)]);
  const size_t Max = static_cast<size_t>(std::max(MaxLen, 0));
  if (Line.size() > Max) Line.resize(Max);
  return Line;
}

// The details pane shows the focused entry, so it is redrawn with every change of focus. Details
// is null until the window has made the pane.
void TMessageList::FocusItem(int Item) {
  TListViewer::FocusItem(Item);
  if (Details != nullptr) Details->DrawView();
}

// Shared by the drawing of the list and by the pane's test whether a line was cut, so both measure
// the same text.
std::string TMessageList::LineOf(const TMessageEntry& Entry) const {
  return Set.CompilerForm ? CompilerLine(Entry) : MessageLine(Entry, Set.Subject);
}

// Null for an empty list. The pointer leads into Set.Entries and holds only until NewSet replaces
// them.
const TMessageEntry* TMessageList::FocusedEntry() const {
  if (Focused < 0 || static_cast<size_t>(Focused) >= Set.Entries.size()) return nullptr;
  return &Set.Entries[static_cast<size_t>(Focused)];
}

void TMessageList::SelectItem(int Item) {
  if (Item < 0 || static_cast<size_t>(Item) >= Set.Entries.size() || !Set.GoTo) return;
  // Entry and action are copied because the action may show another set, which would replace both
  // while they are in use.
  TMessageEntry Entry = Set.Entries[static_cast<size_t>(Item)];
  TMessageAction Action = Set.GoTo;
  Action(Entry);
}

void TMessageList::HandleEvent(TEvent& Event) {
  if (Event.What == evKeyDown && Event.KeyCode == kbEnter) {
    if (Range > 0) SelectItem(Focused);
    ClearEvent(Event);
    return;
  }
  if (Event.What == evKeyDown && Event.KeyCode == kbF4 && Set.Fix) {
    // A copy of the line and the action: the fix refills the window.
    if (const TMessageEntry* Entry = FocusedEntry(); Entry != nullptr && Entry->Fixable) {
      TMessageEntry Line = *Entry;
      TMessageAction Action = Set.Fix;
      ClearEvent(Event);
      Action(Line);
      return;
    }
  }
  TListViewer::HandleEvent(Event);
}

uint16_t TMessageList::GetHelpCtx() {
  // While the window is dragged it answers for itself: hcDragging, and no hint.
  const TMessageEntry* Entry = FocusedEntry();
  const bool Dragged = Owner != nullptr && (Owner->State & sfDragging) != 0;
  if (Entry == nullptr || Dragged) return TListViewer::GetHelpCtx();
  // Each message brings its own help page, so the context changes as the focus moves.
  return Entry->Diagnostic.HelpContext;
}

// The position is reset before SetRange because the old one may lie beyond a shorter set.
// FocusItem(0) is called for an empty set too, which redraws the pane without the old details.
void TMessageList::NewSet(TMessageSet ASet) {
  Set = std::move(ASet);
  TopItem = 0;
  Focused = 0;
  SetRange(static_cast<int>(Set.Entries.size()));
  FocusItem(0);
}

// ---- details --------------------------------------------------------------------------------

TMessageDetails::TMessageDetails(const TRect& Bounds, const TMessageList* AList)
    : TView(Bounds), List(AList) {}

const TPalette* TMessageDetails::GetPalette() const { return &DetailsPalette; }

// The message is repeated here only if the list had to cut its line; the entry's details follow in
// either case. The result is empty when nothing is focused.
std::vector<std::string> TMessageDetails::Rows() const {
  std::vector<std::string> Rows;
  const TMessageEntry* Entry = List->FocusedEntry();
  if (Entry == nullptr || Size.X <= 0) return Rows;
  // The list shows a line from its second column to its last but one.
  const size_t Shown = static_cast<size_t>(std::max(List->Size.X - 2, 0));
  // A list 78 columns wide shows 76 characters, so a line of 77 brings its message into the pane.
  if (List->LineOf(*Entry).size() > Shown)
    AppendWrapped(Rows, Entry->Diagnostic.Message, Size.X - 2);
  for (const std::string& Line : Entry->Diagnostic.Details) AppendWrapped(Rows, Line, Size.X - 2);
  return Rows;
}

void TMessageDetails::Draw() {
  const uint8_t Rule = static_cast<uint8_t>(GetColor(1));
  const uint8_t Text = static_cast<uint8_t>(GetColor(2));
  TDrawBuffer B;
  B.moveChar(0, RuleChar, Rule, Size.X);
  WriteLine(0, 0, Size.X, 1, B);
  std::vector<std::string> Lines = Rows();
  // Row 0 of the pane is the rule, which leaves one row less for text.
  const size_t Room = static_cast<size_t>(std::max(Size.Y - 1, 0));
  // Without the test for Room, Room - 1 would wrap around in a pane that has only its rule.
  if (Lines.size() > Room && Room > 0) {
    // The last row is given up for the hint, so the line it displaces counts as hidden too: 7
    // lines in 4 rows show 3 and "... 4 more lines".
    const size_t Hidden = Lines.size() - Room + 1;
    Lines.resize(Room - 1);
    Lines.push_back("... " + std::to_string(Hidden) + (Hidden == 1 ? " more line" : " more lines") +
                    MoreRowsHint);
  }
  for (int Y = 1; Y < Size.Y; ++Y) {
    B.moveChar(0, ' ', Text, Size.X);
    const size_t Row = static_cast<size_t>(Y - 1);
    if (Row < Lines.size()) B.moveStr(1, Lines[Row], Text);
    WriteLine(0, Y, Size.X, 1, B);
  }
}

// ---- window ---------------------------------------------------------------------------------

TMessagesWindow::TMessagesWindow(const TRect& Desktop)
    : TWindow(TRect(Desktop.A.X, std::max(Desktop.A.Y, Desktop.B.Y - PreferredHeight),
                    Desktop.B.X, Desktop.B.Y),
              MessagesTitle, wnNoNumber) {
  // Top and bottom edges both follow the desktop's bottom, so the window keeps its height there
  // while its width follows the right side.
  GrowMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
  // The bounds given here and to the two views below are placeholders; Layout sets the real ones
  // at the end.
  ListScrollBar = new TScrollBar(TRect(Size.X - 1, 1, Size.X, 2));
  Insert(ListScrollBar);
  List = new TMessageList(TRect(1, 1, Size.X - 1, 2), ListScrollBar);
  Insert(List);
  // The pane needs the list and the list needs the pane, so the list is made first and gets its
  // pointer back afterwards.
  Details = new TMessageDetails(TRect(1, 2, Size.X - 1, 3), List);
  Insert(Details);
  List->Details = Details;
  List->Select();
  Layout();
}

// The interior: the list above, the rule and the details below, half each; the details
// keep at least three rows.
void TMessagesWindow::Layout() {
  // For a height of 12, Inside is 10 and the details get 5: the list has rows 1 to 5, the rule is
  // row 6 and the details' text rows 7 to 10.
  const int Inside = std::max(Size.Y - 2, 2);
  // The 4 is the rule and three rows of text. Inside - 1 leaves the list at least one row, however
  // small the window.
  const int DetailsHeight = std::min(std::max(4, Inside / 2), Inside - 1);
  const int ListBottom = 1 + Inside - DetailsHeight;
  TRect Bar(Size.X - 1, 1, Size.X, ListBottom);
  ListScrollBar->Locate(Bar);
  TRect Lines(1, 1, Size.X - 1, ListBottom);
  List->Locate(Lines);
  TRect Below(1, ListBottom, Size.X - 1, Size.Y - 1);
  Details->Locate(Below);
}

void TMessagesWindow::ChangeBounds(const TRect& Bounds) {
  TWindow::ChangeBounds(Bounds);
  // Comes after the base call because it reads the new Size and must have the last word on where
  // the subviews lie.
  Layout();
}

// Keeps the window within its owner's height after the base class has moved the edges.
void TMessagesWindow::CalcBounds(TRect& Bounds, TPoint Delta) {
  TWindow::CalcBounds(Bounds, Delta);
  if (Owner == nullptr) return;
  const int Room = Owner->Size.Y;
  // Moved down whole, with its height kept: rows -3 to 9 become 0 to 12.
  if (Bounds.A.Y < 0) {
    Bounds.B.Y -= Bounds.A.Y;
    Bounds.A.Y = 0;
  }
  // Moved up as far as the top allows, then cut. With 10 rows of room, 0 to 12 becomes 0 to 10,
  // while 2 to 12 becomes 0 to 10 with its height kept.
  if (Bounds.B.Y > Room) {
    Bounds.A.Y = std::max(Bounds.A.Y - (Bounds.B.Y - Room), 0);
    Bounds.B.Y = Room;
  }
}

void TMessagesWindow::SizeLimits(TPoint& Min, TPoint& Max) {
  TWindow::SizeLimits(Min, Max);
  // Eight rows are the frame's two, two for the list and the four that Layout gives the details.
  Min.Y = std::max(Min.Y, 8);
}

void TMessagesWindow::HandleEvent(TEvent& Event) {
  if (Event.What == evKeyDown && Event.KeyCode == kbEnter) Look();
  if (Event.What == evMouseDown && Event.Double) Look();
  TWindow::HandleEvent(Event);
  if (Event.What != evBroadcast) return;
  const uint32_t Grammar = List->Set.Grammar;
  if (Event.Command == cmFindMessages) {
    ClearEvent(Event);
  } else if (Event.Command == cmGrammarOfWindow && Grammar != 0) {
    *static_cast<uint32_t*>(Event.InfoPtr) = Grammar;
    ClearEvent(Event);
  } else if (Event.Command == cmTimerExpired && LookTimer != 0 && TimerOf(Event) == LookTimer) {
    LookTimer = Application->SetTimer(LookMs);
    Look();
  } else if (Event.Command == cmGrammarRetitled) {
    const auto& Retitled = *static_cast<const TGrammarRetitled*>(Event.InfoPtr);
    if (Grammar == 0 || Retitled.Serial != Grammar) return;
    RetitleSet(List->Set, Retitled.OldTitle, Retitled.NewTitle);
    List->DrawView();
    Details->DrawView();
  }
}

TMessagesWindow::~TMessagesWindow() {
  if (Application != nullptr) Application->KillTimer(LookTimer);
}

void TMessagesWindow::ShowSet(TMessageSet Set) {
  HelpCtx = Set.HelpCtx;
  Application->KillTimer(LookTimer);
  LookTimer = Set.Grammar != 0 && !Set.Text.empty() ? Application->SetTimer(LookMs) : 0;
  List->NewSet(std::move(Set));
  Details->DrawView();
}

void TMessagesWindow::Look() {
  TMessageSet& Set = List->Set;
  if (LookTimer == 0) return;
  uint32_t Serial = Set.Grammar;
  auto* Window = dynamic_cast<TEditWindow*>(Message(DeskTop, evBroadcast, cmFindGrammarWindow, &Serial));
  if (Window == nullptr) return;
  std::string Text = Window->Editor->Text();
  if (Text == Set.Text) return;
  const TMovedPlaces Moved(Set.Text, Text);
  for (TMessageEntry& Entry : Set.Entries) {
    if (Entry.Plain) continue;
    TDiagnostic& D = Entry.Diagnostic;
    D.Where = Moved.Moved(D.Where);
    D.Message = Moved.MovedInText(D.Message);
    for (std::string& Line : D.Details) Line = Moved.MovedInText(Line);
  }
  Set.Text = std::move(Text);
  List->DrawView();
  Details->DrawView();
}

TMessagesWindow* ShowMessages(TMessageSet Set) {
  auto* Window = static_cast<TMessagesWindow*>(Message(DeskTop, evBroadcast, cmFindMessages, nullptr));
  if (Window == nullptr) {
    Window = static_cast<TMessagesWindow*>(
        Application->InsertWindow(new TMessagesWindow(DeskTop->GetExtent())));
    if (Window == nullptr) return nullptr;
  }
  // The set is moved only once there is a window to take it; Select follows, so the window comes
  // forward already filled.
  Window->ShowSet(std::move(Set));
  Window->Select();
  return Window;
}
