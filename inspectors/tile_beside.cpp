// Tiling a grammar window with a window of its own, within the desktop's room above the
// docked Messages window.
#include "inspectors/tile_beside.h"

#include <utility>

#include "inspectors/inspector_commands.h"
#include "vision/app/desktop.h"
#include "vision/app/program.h"
#include "vision/views/window.h"

namespace {

constexpr int SideBySideWidth = 160;   // from this width each half keeps 80 columns: side by side
constexpr TPoint LeastShared{40, 18};  // a grammar window this large is split itself (the Try
                                       // window needs 40 by 12, the grammar 6 rows)

// The desktop's rows above the Messages window when one is docked at its foot and is not
// Other; the whole desktop otherwise, or when what is left would be too low.
TRect Room(const TView* Other) {
  TRect Area = DeskTop->GetExtent();
  TView* Messages = Message(DeskTop, evBroadcast, cmFindMessages, nullptr);
  if (Messages == nullptr || Messages == Other || !Messages->GetState(sfVisible)) return Area;
  const TRect Docked = Messages->GetBounds();
  if (Docked.B.Y == Area.B.Y && Docked.A.Y - Area.A.Y >= 2 * TWindow::MinWinSize.Y)
    Area.B.Y = Docked.A.Y;
  return Area;
}

// The grammar window's own place split in two, the grammar's half first; the room's when
// that place is too small to share (a window tiled small, or one not yet moved aside).
std::pair<TRect, TRect> Halves(const TView* Grammar, const TView* Other) {
  TRect Area = Room(Other);
  if (Grammar != nullptr) {
    TRect Own = Grammar->GetBounds();
    Own.Intersect(Area);
    const TPoint Size{Own.B.X - Own.A.X, Own.B.Y - Own.A.Y};
    if ((Size.X >= LeastShared.X && Size.Y >= LeastShared.Y) || Size.X >= SideBySideWidth) Area = Own;
  }
  TRect First = Area, Second = Area;
  if (Area.B.X - Area.A.X >= SideBySideWidth) {
    First.B.X = Second.A.X = Area.A.X + (Area.B.X - Area.A.X) / 2;
  } else {
    First.B.Y = Second.A.Y = Area.A.Y + (Area.B.Y - Area.A.Y) / 2;
  }
  return {First, Second};
}

}  // namespace

bool WindowsOverlap(const TView* A, const TView* B) {
  TRect Shared = A->GetBounds();
  Shared.Intersect(B->GetBounds());
  return !Shared.Empty();
}

void TileBeside(TView* Grammar, TView* Other) {
  auto [First, Second] = Halves(Grammar, Other);
  Grammar->Locate(First);
  Other->Locate(Second);
}

TRect MakeRoomBeside(TView* Grammar) {
  auto [First, Second] = Halves(Grammar, nullptr);
  if (Grammar != nullptr) Grammar->Locate(First);
  return Second;
}

void KeepAbove(TView* Window, const TView* Below) {
  TRect Bounds = Window->GetBounds();
  const int Top = Below->GetBounds().A.Y;
  if (Bounds.B.Y <= Top || Top < TWindow::MinWinSize.Y) return;
  Bounds.B.Y = Top;
  Bounds.A.Y = std::min(Bounds.A.Y, Top - TWindow::MinWinSize.Y);
  Window->Locate(Bounds);
}
