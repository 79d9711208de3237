// The First/Follow window: its list of lines with the conflict colour, its look at the
// grammar window every tenth of a second, the sets computed again a pause after each
// change, and the find-or-make of ShowFirstFollow.
#include "inspectors/first_follow_window.h"

#include <algorithm>
#include <new>

#include "dos/fsplit.h"
#include "grammar/generation_state.h"
#include "inspectors/inspector_commands.h"
#include "inspectors/moved_places.h"
#include "vision/app/desktop.h"
#include "vision/app/program.h"
#include "vision/dialogs/static_text.h"
#include "vision/editors/edit_window.h"
#include "vision/editors/file_editor.h"
#include "vision/views/draw_buffer.h"
#include "vision/views/keys.h"
#include "vision/views/palettes.h"
#include "vision/views/scroll_bar.h"

namespace {

constexpr const char* FirstFollowLabel = "First/Follow";
constexpr const char* NoMemoryText = "Not enough memory for the First/Follow sets";
constexpr uint32_t LookMs = 100;       // how often the grammar window is looked at
constexpr uint32_t PauseMs = 400;      // a pause in typing this long computes the sets again

// The file name of Path, without its directory.
std::string FileNameOf(const std::string& Path) {
  std::string Dir, Name, Ext;
  FSplit(Path, Dir, Name, Ext);
  return Name + Ext;
}

// The lines' places, and those their texts show, moved to a newer text.
void MoveLines(std::vector<TFirstFollowLine>& Lines, const TMovedPlaces& Moved) {
  for (TFirstFollowLine& Line : Lines) {
    Line.Where = Moved.Moved(Line.Where);
    Line.Text = Moved.MovedInText(Line.Text);
  }
}

// "Stops parsing at line 3, column 9: = expected"
std::string StopText(const TGrammarModel& Model) {
  return "Stops parsing at line " + std::to_string(Model.ErrorPos.Line) + ", column " +
         std::to_string(Model.ErrorPos.Col) + ": " + Model.ErrorMsg;
}

// As the list boxes: normal and inactive text, focused and selected rows, the divider;
// then conflict lines in the window's reserved colour, bright on the window's ground.
constexpr TPalette ListPalette{"\x06\x06\x07\x07\x1D\x08"};

}  // namespace

// ---- list -----------------------------------------------------------------------------------

TFirstFollowList::TFirstFollowList(const TRect& Bounds, TScrollBar* AHScrollBar,
                                   TScrollBar* AVScrollBar)
    : TListViewer(Bounds, 1, AHScrollBar, AVScrollBar) {}

const TPalette* TFirstFollowList::GetPalette() const { return &ListPalette; }

// An item outside the list gives an empty text, and a negative MaxLen counts as 0 before it
// becomes unsigned.
std::string TFirstFollowList::GetText(int Item, int MaxLen) {
  if (Item < 0 || static_cast<size_t>(Item) >= Lines.size()) return {};
  return Lines[static_cast<size_t>(Item)].Text.substr(0, static_cast<size_t>(std::max(MaxLen, 0)));
}

void TFirstFollowList::Draw() {
  // Both flags must be set; with just one of them the list draws in its inactive colours.
  const bool Active = (State & (sfSelected | sfActive)) == (sfSelected | sfActive);
  const uint8_t Normal = static_cast<uint8_t>(GetColor(Active ? 1 : 2));
  const uint8_t FocusedColor = static_cast<uint8_t>(GetColor(3));
  const uint8_t SelectedColor = static_cast<uint8_t>(GetColor(4));
  const uint8_t ConflictColor = static_cast<uint8_t>(GetColor(6));
  const size_t Indent = HScrollBar != nullptr ? static_cast<size_t>(std::max(HScrollBar->Value, 0)) : 0;
  TDrawBuffer B;
  for (int Row = 0; Row < Size.Y; ++Row) {
    const int Item = TopItem + Row;
    // Range is set from Lines.size() in NewLines, so this test also keeps the index inside Lines.
    const bool Shown = Item < Range;
    uint8_t Color = Normal;
    // The focus colour goes before the conflict colour; a focused conflict is then told by the
    // "!!" in its text.
    if (Shown && Item == Focused) {
      Color = Active ? FocusedColor : SelectedColor;
      if (Active) SetCursor(1, Row);
    } else if (Shown && Lines[static_cast<size_t>(Item)].Conflict) {
      Color = ConflictColor;
    }
    // The whole row is filled first, so that a short or scrolled-out text leaves nothing of an
    // earlier drawing behind.
    B.moveChar(0, ' ', Color, Size.X);
    if (Shown) {
      const std::string& Text = Lines[static_cast<size_t>(Item)].Text;
      const size_t Width = static_cast<size_t>(std::max(Size.X - 1, 0));
      // substr throws when it starts beyond the end, so a row shorter than the scroll offset stays
      // blank.
      if (Indent < Text.size()) B.moveStr(1, Text.substr(Indent, Width), Color);
    }
    WriteLine(0, Row, Size.X, 1, B);
  }
}

// Does nothing for an item outside the list, without an action, or for a line that has no place,
// such as a blank one.
void TFirstFollowList::SelectItem(int Item) {
  if (Item < 0 || static_cast<size_t>(Item) >= Lines.size() || !GoTo) return;
  const TSourcePos Where = Lines[static_cast<size_t>(Item)].Where;
  if (Where.Line == 0) return;
  // The action runs from a copy because it may refill this list, and NewLines would then replace
  // GoTo in the middle of its own call.
  TPlaceAction Action = GoTo;
  Action(Where);
}

bool TFirstFollowList::StartsConflict(int Item) const {
  // A negative Item becomes a very large index here and fails the bounds test.
  const size_t I = static_cast<size_t>(Item);
  // With conflict flags 0 1 1 0 1, items 1 and 4 start a run.
  return I < Lines.size() && Lines[I].Conflict && (I == 0 || !Lines[I - 1].Conflict);
}

// Step is 1 or -1. From the middle of a run, going back stops at the start of that same run, while
// going forward skips to the next one. When there is none in that direction, the focus stays.
void TFirstFollowList::FocusConflict(int Step) {
  int Item = Focused + Step;
  while (Item >= 0 && Item < Range && !StartsConflict(Item)) Item += Step;
  if (Item >= 0 && Item < Range) FocusItemNum(Item);
}

void TFirstFollowList::HandleEvent(TEvent& Event) {
  if (Event.What != evKeyDown) {
    TListViewer::HandleEvent(Event);
    return;
  }
  switch (Event.KeyCode) {
    case kbEnter:
      if (Range > 0) SelectItem(Focused);
      break;
    case kbTab: FocusConflict(1); break;
    case kbShiftTab: FocusConflict(-1); break;
    // Returns before ClearEvent, so keys not handled here are left for the base class to take or
    // pass on.
    default: TListViewer::HandleEvent(Event); return;
  }
  // Reached by Enter, Tab and Shift+Tab even when they found nothing to do, so they go no further.
  ClearEvent(Event);
}

void TFirstFollowList::NewLines(std::vector<TFirstFollowLine> ALines, TPlaceAction AGoTo, bool KeepFocus) {
  Lines = std::move(ALines);
  GoTo = std::move(AGoTo);
  const int Last = std::max(static_cast<int>(Lines.size()) - 1, 0);
  const int Keep = KeepFocus ? std::min(Focused, Last) : 0;
  TopItem = KeepFocus ? std::min(TopItem, Keep) : 0;
  Focused = Keep;
  if (HScrollBar != nullptr) {
    int Longest = 0;
    for (const TFirstFollowLine& Line : Lines)
      Longest = std::max(Longest, static_cast<int>(Line.Text.size()));
    HScrollBar->SetParams(0, 0, std::max(Longest + 2 - Size.X, 0), HScrollBar->PgStep,
                          HScrollBar->ArStep);
  }
  SetRange(static_cast<int>(Lines.size()));
  FocusItemNum(Keep);
  DrawView();
}

// ---- the sets of a text ---------------------------------------------------------------------

std::shared_ptr<const TFirstFollowSets> ComputeSets(const std::string& Path, std::string Text,
                                                    uint8_t Style, TStopToken Stop) {
  try {
    auto Fresh = std::make_shared<TFirstFollowSets>();
    Fresh->Text = Text;
    if (!BuildModel(Path, std::move(Text), Style, false, Fresh->Model) || Stop.Stopped() ||
        ComputeFirstFollow(Fresh->Model, Fresh->Sets, Stop) != TAnalysisEnd::Done)
      return nullptr;
    return Fresh;
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

// ---- window ---------------------------------------------------------------------------------

TFirstFollowWindow::TFirstFollowWindow(const TRect& Bounds)
    : TWindow(Bounds, FirstFollowLabel, wnNoNumber) {
  Options |= ofTileable;
  TScrollBar* HScrollBar = StandardScrollBar(sbHorizontal | sbHandleKeyboard);
  TScrollBar* VScrollBar = StandardScrollBar(sbVertical | sbHandleKeyboard);
  TRect Interior = GetExtent();
  Interior.Grow(-1, -1);
  TRect Bottom = Interior;
  Bottom.A.Y = std::max(Interior.A.Y, Interior.B.Y - 1);
  Bottom.A.X += 1;                     // in the column the lines start in
  Interior.B.Y = Bottom.A.Y;
  List = new TFirstFollowList(Interior, HScrollBar, VScrollBar);
  List->GrowMode = gfGrowHiX | gfGrowHiY;
  Insert(List);
  InfoLine = new TStaticText(Bottom, FirstFollowKeysText);
  InfoLine->GrowMode = gfGrowLoY | gfGrowHiY | gfGrowHiX;
  Insert(InfoLine);
}

TFirstFollowWindow::~TFirstFollowWindow() {
  if (Application == nullptr) return;
  Application->KillTimer(LookTimer);
  Application->KillTimer(PauseTimer);
}

// Lines wrapped to this width leave the horizontal bar with a maximum of 0.
int TFirstFollowWindow::LineWidth() const { return List->Size.X - 2; }

void TFirstFollowWindow::HandleEvent(TEvent& Event) {
  // Before Enter or a double click hands a place on, the places follow the text.
  if ((Event.What == evKeyDown && Event.KeyCode == kbEnter) || (Event.What == evMouseDown && Event.Double))
    Look();
  TWindow::HandleEvent(Event);
  if (Run.HandleEvent(Event)) return;
  if (Event.What != evBroadcast) return;
  if (Event.Command == cmFindFirstFollow) {
    ClearEvent(Event);
  } else if (Event.Command == cmGrammarOfWindow && Grammar != 0) {
    *static_cast<uint32_t*>(Event.InfoPtr) = Grammar;
    ClearEvent(Event);
  } else if (Event.Command == cmGrammarRetitled &&
             static_cast<const TGrammarRetitled*>(Event.InfoPtr)->Serial == Grammar && Grammar != 0) {
    Path = static_cast<const TGrammarRetitled*>(Event.InfoPtr)->NewTitle;
    SetGrammarName(Path);
  } else if (Event.Command == cmTimerExpired && LookTimer != 0 && TimerOf(Event) == LookTimer) {
    LookTimer = Application->SetTimer(LookMs);
    Look();
  } else if (Event.Command == cmTimerExpired && PauseTimer != 0 && TimerOf(Event) == PauseTimer) {
    PauseTimer = 0;
    Run.Start([Path = Path, Text = Seen, Style = OutputStyle, this](TStopToken Stop) {
      std::shared_ptr<const TFirstFollowSets> Fresh = ComputeSets(Path, Text, Style, Stop);
      return TRunAnswer([this, Fresh] { Answer(Fresh); });
    });
  }
}

void TFirstFollowWindow::ChangeBounds(const TRect& Bounds) {
  TWindow::ChangeBounds(Bounds);
  Placement.Changed(*this);
  if (Shown && LineWidth() != LaidWidth) Lay(true);
}

void TFirstFollowWindow::CalcBounds(TRect& Bounds, TPoint Delta) {
  if (!Placement.Follow(*this, Bounds, Delta)) TWindow::CalcBounds(Bounds, Delta);
}

void TFirstFollowWindow::SetGrammarName(const std::string& Name) {
  std::string Dir, Ext;
  FSplit(Name, Dir, GrammarName, Ext);
  Title = std::string(FirstFollowLabel) + " [" + GrammarName + "]";
  if (Frame != nullptr) Frame->DrawView();
}

void TFirstFollowWindow::SetInfo(const std::string& Text) {
  if (InfoLine->Text == Text) return;
  InfoLine->Text = Text;
  InfoLine->DrawView();
}

void TFirstFollowWindow::ShowSets(const std::string& Name, std::shared_ptr<const TFirstFollowSets> Sets,
                                  TPlaceAction GoTo) {
  Path = Name;
  SetGrammarName(Name);
  Shown = std::move(Sets);
  Seen = Shown->Text;
  List->GoTo = std::move(GoTo);
  SetInfo(FirstFollowKeysText);
  Lay(false);
}

void TFirstFollowWindow::ShowPending(const std::string& Name, uint32_t Serial) {
  if (Serial != Grammar) {
    Shown.reset();
    List->NewLines({}, List->GoTo);
  }
  Grammar = Serial;
  Path = Name;
  SetGrammarName(Name);
  SetInfo("Computing the sets of " + FileNameOf(Name) + " ...");
}

void TFirstFollowWindow::Lay(bool KeepFocus) {
  LaidWidth = LineWidth();
  std::vector<TFirstFollowLine> Lines = FirstFollowLines(Shown->Model, Shown->Sets, FileNameOf(Path), LaidWidth);
  if (Seen != Shown->Text) MoveLines(Lines, TMovedPlaces(Shown->Text, Seen));
  List->NewLines(std::move(Lines), List->GoTo, KeepFocus);
}

void TFirstFollowWindow::Follow(uint32_t Serial) {
  Grammar = Serial;
  Application->KillTimer(LookTimer);
  LookTimer = Application->SetTimer(LookMs);
}

void TFirstFollowWindow::Look() {
  uint32_t Serial = Grammar;
  auto* Window = dynamic_cast<TEditWindow*>(Message(DeskTop, evBroadcast, cmFindGrammarWindow, &Serial));
  if (Window == nullptr && Grammar != 0) SetInfo(FileNameOf(Path) + " is no longer open");
  if (Window == nullptr || !Shown) return;
  std::string Text = Window->Editor->Text();
  if (Text == Seen) return;
  Run.Cancel();                        // the sets being computed are of an older text
  MoveLines(List->Lines, TMovedPlaces(Seen, Text));
  List->DrawView();
  Seen = std::move(Text);
  Application->KillTimer(PauseTimer);
  PauseTimer = Application->SetTimer(PauseMs);
}

// A run's sets: shown when the text read as a grammar, else the sets shown stay, with the
// place where the text stops parsing; a text typed since moves the new lines' places.
void TFirstFollowWindow::Answer(std::shared_ptr<const TFirstFollowSets> Fresh) {
  if (!Fresh) {
    SetInfo(NoMemoryText);
    return;
  }
  if (Fresh->Model.Outcome == TModelOutcome::TreeError) {
    SetInfo(StopText(Fresh->Model));
    return;
  }
  Shown = std::move(Fresh);
  SetInfo(FirstFollowKeysText);
  Lay(true);
}

TFirstFollowWindow* ShowFirstFollow(std::shared_ptr<const TFirstFollowSets> Sets, const std::string& Name,
                                    TPlaceAction GoTo, uint16_t HelpCtx, const TRect& Bounds) {
  auto* Window = static_cast<TFirstFollowWindow*>(
      Message(DeskTop, evBroadcast, cmFindFirstFollow, nullptr));
  if (Window == nullptr) {
    Window = static_cast<TFirstFollowWindow*>(Application->InsertWindow(new TFirstFollowWindow(Bounds)));
    if (Window == nullptr) return nullptr;
  }
  Window->HelpCtx = HelpCtx;
  Window->ShowSets(Name, std::move(Sets), std::move(GoTo));
  Window->Select();
  return Window;
}
