// TProgram: start-up of the standard views, the event source with its idle
// step and screen flush, window vetting, screen mode and resizing.
#include "vision/app/program.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "vision/app/desktop.h"
#include "vision/dialogs/dialog.h"
#include "vision/menus/menu_bar.h"
#include "vision/menus/status_line.h"
#include "vision/platform/backend.h"
#include "vision/platform/termination.h"

TProgram* Application = nullptr;
TDeskTop* DeskTop = nullptr;
TMenuBar* MenuBar = nullptr;
TStatusLine* StatusLine = nullptr;

namespace {

// How long the program waits for input before its idle step runs again.
constexpr int idleTimeoutMs = 100;
constexpr int terminationExitCode = 1;
constexpr int tallScreenRows = 50;
constexpr int normalScreenRows = 25;
constexpr int firstTallRows = 43;  // from this many rows on the screen counts as tall

uint16_t ModeForRows(int rows) {
  return rows >= firstTallRows ? (smCO80 | smFont8x8) : smCO80;
}

}  // namespace

TProgram::TProgram(std::unique_ptr<Backend> backend)
    : TGroup(TRect(TPoint{0, 0}, backend->Size())),
      backend_(std::move(backend)),
      screen_(Size.X, Size.Y),
      screenMode_(ModeForRows(Size.Y)) {
  Application = this;
  TView::ScreenBuffer = &screen_;
  State = sfVisible | sfSelected | sfFocused | sfModal | sfExposed;
  Options = 0;
  SetCommands(StandardCommands());
  InstallTerminationHandlers();
}

TProgram::~TProgram() {
  Destroy(MenuBar);
  Destroy(StatusLine);
  Destroy(DeskTop);
  MenuBar = nullptr;
  StatusLine = nullptr;
  DeskTop = nullptr;
  // Any other subview goes now, while the screen it may draw on still exists.
  while (Last != nullptr) Destroy(Last);
  if (TView::ScreenBuffer == &screen_) TView::ScreenBuffer = nullptr;
  if (Application == this) Application = nullptr;
}

void TProgram::InitViews() {
  if (viewsMade_) return;
  viewsMade_ = true;
  const TRect extent = GetExtent();
  DeskTop = InitDeskTop(extent);
  if (DeskTop != nullptr) Insert(DeskTop);
  StatusLine = InitStatusLine(extent);
  if (StatusLine != nullptr) Insert(StatusLine);
  MenuBar = InitMenuBar(extent);
  if (MenuBar != nullptr) Insert(MenuBar);
}

TDeskTop* TProgram::InitDeskTop(const TRect& bounds) {
  TRect r = bounds;
  ++r.A.Y;
  --r.B.Y;
  return new TDeskTop(r);
}

TMenuBar* TProgram::InitMenuBar(const TRect& bounds) {
  TRect r = bounds;
  r.B.Y = r.A.Y + 1;
  return new TMenuBar(r, NewMenu(nullptr));
}

TStatusLine* TProgram::InitStatusLine(const TRect& bounds) {
  TRect r = bounds;
  r.A.Y = r.B.Y - 1;
  return new TStatusLine(r,
      NewStatusDef(0, 0xFFFF,
          NewStatusKey("~Alt+X~ Exit", kbAltX, cmQuit,
          NewStatusKey("", kbF10, cmMenu,
          NewStatusKey("", kbAltF3, cmClose,
          NewStatusKey("", kbF5, cmZoom,
          NewStatusKey("", kbCtrlF5, cmResize,
          NewStatusKey("", kbF6, cmNext,
          NewStatusKey("", kbShiftF6, cmPrev, nullptr))))))),
      nullptr));
}

const TPalette* TProgram::GetPalette() const {
  switch (AppPalette) {
    case apBlackWhite: return &CAppBlackWhite;
    case apMonochrome: return &CAppMonochrome;
    default: return &CAppColor;
  }
}

// ---- the event source

void TProgram::GetEvent(TEvent& event) {
  if (pending_.What != evNothing) {
    event = pending_;
    pending_ = TEvent();
  } else {
    FireTimers();
    Idle();
    FlushScreen();
    event = backend_->GetEvent(WaitMs());
    if (TerminationRequested()) TerminateNow();
    if (event.What == evResize) {
      ResizeToScreen();
      event = TEvent();
    }
  }
  RouteToStatusLine(event);
}

void TProgram::PutEvent(TEvent& event) { pending_ = event; }

// ---- timers

TTimerId TProgram::SetTimer(uint32_t delayMs) {
  return timers_.Set(backend_->Milliseconds(), delayMs);
}

void TProgram::KillTimer(TTimerId id) { timers_.Kill(id); }

void TProgram::FireTimers() {
  if (timers_.Empty()) return;
  for (TTimerId id : timers_.TakeDue(backend_->Milliseconds())) {
    Message(this, evBroadcast, cmTimerExpired,
            reinterpret_cast<void*>(static_cast<uintptr_t>(id)));
  }
}

// The idle step's period, shortened so that the next timer fires on time.
int TProgram::WaitMs() {
  const int64_t untilTimer = timers_.UntilNext(backend_->Milliseconds());
  if (untilTimer < 0 || untilTimer >= idleTimeoutMs) return idleTimeoutMs;
  return static_cast<int>(untilTimer);
}

// The status line sees every key first (its keys win over the focused view's)
// and the clicks that land on it.
void TProgram::RouteToStatusLine(TEvent& event) {
  if (StatusLine == nullptr) return;
  const bool key = event.What == evKeyDown;
  const bool clickOnIt = event.What == evMouseDown &&
                         FirstThat([&](TView* v) {
                           return v->GetState(sfVisible) && v->MouseInView(event.Where);
                         }) == StatusLine;
  if (key || clickOnIt) StatusLine->HandleEvent(event);
}

// SIGTERM or SIGHUP: unsaved work is rescued, the terminal given back, and the
// program ends without unwinding the views.
void TProgram::TerminateNow() {
  RunEmergencyActions();
  backend_->Suspend();
  std::fflush(stdout);
  std::_Exit(terminationExitCode);
}

void TProgram::FlushScreen() {
  ResetCursor();
  backend_->Flush(screen_);
}

void TProgram::Idle() {
  if (StatusLine != nullptr) StatusLine->Update();
  if (CommandSetChanged) {
    Message(this, evBroadcast, cmCommandSetChanged, nullptr);
    CommandSetChanged = false;
  }
}

void TProgram::HandleEvent(TEvent& event) {
  if (event.What == evKeyDown) {
    const char c = GetAltChar(event.KeyCode);
    if (c >= '1' && c <= '9') {
      void* number = reinterpret_cast<void*>(static_cast<intptr_t>(c - '0'));
      if (Message(DeskTop, evBroadcast, cmSelectWindowNum, number) != nullptr) {
        ClearEvent(event);
      }
    }
  }
  TGroup::HandleEvent(event);
  if (event.What == evCommand && event.Command == cmQuit) {
    EndModal(cmQuit);
    ClearEvent(event);
  }
}

void TProgram::Run() {
  InitViews();
  do {
    EndState = 0;
    do {
      TEvent event;
      GetEvent(event);
      try {
        HandleEvent(event);
      } catch (const std::bad_alloc&) {
        OutOfMemory();
      }
    } while (EndState == 0);
  } while (!Valid(EndState));
}

void TProgram::OutOfMemory() {}

// ---- vetting views

TView* TProgram::ValidView(TView* view) {
  if (view == nullptr) return nullptr;
  if (!view->Valid(cmValid)) {
    Destroy(view);
    return nullptr;
  }
  return view;
}

TView* TProgram::InsertWindow(TView* window) {
  if (ValidView(window) == nullptr) return nullptr;
  if (DeskTop == nullptr || !DeskTop->Valid(cmReleasedFocus)) {
    Destroy(window);
    return nullptr;
  }
  DeskTop->Insert(window);
  return window;
}

uint16_t TProgram::ExecuteDialog(TDialog* dialog, void* data) {
  if (ValidView(dialog) == nullptr) return cmCancel;
  if (data != nullptr) dialog->SetData(data);
  TGroup* host = DeskTop != nullptr ? static_cast<TGroup*>(DeskTop) : this;
  const uint16_t command = host->ExecView(dialog);
  if (command != cmCancel && data != nullptr) dialog->GetData(data);
  Destroy(dialog);
  return command;
}

// ---- screen size

void TProgram::SetScreenMode(uint16_t mode) {
  const bool tall = (mode & smFont8x8) != 0;
  // Rows the terminal did not grant for the mode left are not remembered for it.
  if ((ModeForRows(Size.Y) & smFont8x8) == (screenMode_ & smFont8x8))
    modeRows_[(screenMode_ & smFont8x8) != 0] = Size.Y;
  screenMode_ = mode;
  const int known = modeRows_[tall];
  backend_->RequestRows(known != 0 ? known : tall ? tallScreenRows : normalScreenRows);
  if (backend_->Size() != Size) ResizeToScreen();
}

void TProgram::ResizeToScreen() {
  const TPoint size = backend_->Size();
  if (size == Size && screen_.Width() == size.X && screen_.Height() == size.Y) return;
  screen_.Resize(size.X, size.Y);
  Lock();
  ChangeBounds(TRect(TPoint{0, 0}, size));
  PlaceStandardViews();
  Unlock();
  Redraw();
}

// Grow modes cannot keep the lines right through a screen of one row, so the bar,
// the status line and the desktop between them are placed from the size itself.
void TProgram::PlaceStandardViews() {
  TRect desk = GetExtent();
  if (MenuBar != nullptr) {
    MenuBar->ChangeBounds(TRect(0, 0, Size.X, MenuBar->Size.Y));
    desk.A.Y = MenuBar->Size.Y;
  }
  if (StatusLine != nullptr) {
    const int height = StatusLine->Size.Y;
    StatusLine->ChangeBounds(TRect(0, Size.Y - height, Size.X, Size.Y));
    desk.B.Y = Size.Y - height;
  }
  if (desk.B.Y < desk.A.Y) desk.B.Y = desk.A.Y;
  if (DeskTop != nullptr) DeskTop->ChangeBounds(desk);
}
