// TView: geometry, drawing through the clipping and covering of owners and siblings,
// caret, state, focus, z-order, dragging, commands; Message and Destroy.
#include "vision/views/view.h"

#include <algorithm>
#include <climits>

#include "vision/views/group.h"

namespace {

TCommandSet InitialCommands() {
  TCommandSet set;
  set.EnableAll();
  set.Disable(TCommandSet{cmZoom, cmClose, cmResize, cmNext, cmPrev});
  return set;
}

// A run of cells on its way up to the screen: cell k of the run shows column X0 + k.
// A probe writes nothing and only records whether (and where) the run reached the screen.
struct Span {
  Span(const TCell* cells, int x0, bool probe) : Cells(cells), X0(x0), Probe(probe) {}
  const TCell* Cells;
  int X0;
  bool Probe;
  bool Reached = false;
  TPoint ScreenAt;
};

void WriteUp(const TView* v, int y, int x1, int x2, Span& span, bool shadow);

// Passes columns [x1, x2) of row y (owner's coordinates) past the siblings in front of
// target, starting at s: covered parts vanish, shadowed parts darken.
void PassSiblings(const TGroup* g, const TView* s, const TView* target, int y, int x1, int x2,
                  Span& span, bool shadow) {
  for (; s != target; s = s->Next) {
    if ((s->State & sfVisible) == 0) {
      continue;
    }
    const TRect b = s->GetBounds();
    if (y >= b.A.Y && y < b.B.Y && b.A.X < x2 && b.B.X > x1) {
      // The parts beside s go on from s itself: they may still lie in its shadow.
      if (x1 < b.A.X) {
        PassSiblings(g, s, target, y, x1, b.A.X, span, shadow);
      }
      if (b.B.X < x2) {
        PassSiblings(g, s, target, y, b.B.X, x2, span, shadow);
      }
      return;
    }
    if ((s->State & sfShadow) == 0 || shadow) {
      continue;
    }
    int sx1 = 0;
    int sx2 = 0;
    if (y == b.B.Y) {
      sx1 = b.A.X + ShadowWidth;
      sx2 = b.B.X + ShadowWidth;
    } else if (y >= b.A.Y + ShadowHeight && y < b.B.Y) {
      sx1 = b.B.X;
      sx2 = b.B.X + ShadowWidth;
    }
    if (sx1 < x2 && sx2 > x1) {
      const int m1 = std::max(x1, sx1);
      const int m2 = std::min(x2, sx2);
      if (x1 < m1) {
        PassSiblings(g, s->Next, target, y, x1, m1, span, shadow);
      }
      PassSiblings(g, s->Next, target, y, m1, m2, span, true);
      if (m2 < x2) {
        PassSiblings(g, s->Next, target, y, m2, x2, span, shadow);
      }
      return;
    }
  }
  WriteUp(g, y, x1, x2, span, shadow);
}

// Columns [x1, x2) of row y in v's own coordinates, clipped to v and sent up.
void WriteUp(const TView* v, int y, int x1, int x2, Span& span, bool shadow) {
  if ((v->State & sfVisible) == 0 || y < 0 || y >= v->Size.Y) {
    return;
  }
  x1 = std::max(x1, 0);
  x2 = std::min(x2, v->Size.X);
  if (x1 >= x2) {
    return;
  }
  const TGroup* g = v->Owner;
  if (g == nullptr) {
    TScreenBuffer* screen = TView::ScreenBuffer;
    if ((v->State & sfExposed) == 0 || screen == nullptr) {
      return;
    }
    const int sy = y + v->Origin.Y;
    if (span.Probe) {
      if (sy >= 0 && sy < screen->Height() && x1 + v->Origin.X >= 0 &&
          x1 + v->Origin.X < screen->Width()) {
        span.Reached = true;
        span.ScreenAt = {x1 + v->Origin.X, sy};
      }
      return;
    }
    for (int x = x1; x < x2; ++x) {
      TCell cell = span.Cells[x - span.X0];
      if (shadow) {
        cell.Attr = TView::ShadowAttr;
      }
      screen->Put(x + v->Origin.X, sy, cell);
    }
    return;
  }
  if (g->LockFlag > 0) {
    return;
  }
  y += v->Origin.Y;
  x1 += v->Origin.X;
  x2 += v->Origin.X;
  span.X0 += v->Origin.X;
  const TRect clip = g->ClipRect();
  if (y < clip.A.Y || y >= clip.B.Y) {
    span.X0 -= v->Origin.X;
    return;
  }
  x1 = std::max(x1, clip.A.X);
  x2 = std::min(x2, clip.B.X);
  if (x1 < x2) {
    PassSiblings(g, g->First(), v, y, x1, x2, span, shadow);
  }
  span.X0 -= v->Origin.X;
}

int Range(int value, int low, int high) { return std::max(low, std::min(value, high)); }

}  // namespace

TCommandSet TView::CurCommandSet = InitialCommands();
bool TView::CommandSetChanged = false;
TScreenBuffer* TView::ScreenBuffer = nullptr;
TView* TView::TheTopView = nullptr;
uint8_t TView::ShadowAttr = 0x08;
uint8_t TView::ErrorAttr = 0xCF;

TView::TView(const TRect& bounds) { SetBounds(bounds); }

TView::~TView() {
  if (Owner != nullptr) {
    Owner->Delete(this);
  }
  if (TheTopView == this) {
    TheTopView = nullptr;
  }
}

// ---- events

void TView::HandleEvent(TEvent& event) {
  if (event.What == evMouseDown && (State & (sfSelected | sfDisabled)) == 0 &&
      (Options & ofSelectable) != 0) {
    Select();
    if ((State & sfSelected) == 0 || (Options & ofFirstClick) == 0) {
      ClearEvent(event);
    }
  }
}

void TView::GetEvent(TEvent& event) {
  if (Owner != nullptr) {
    Owner->GetEvent(event);
  } else {
    event = TEvent{};
  }
}

void TView::PutEvent(TEvent& event) {
  if (Owner != nullptr) {
    Owner->PutEvent(event);
  }
}

bool TView::EventAvail() {
  TEvent event;
  GetEvent(event);
  if (event.What != evNothing) {
    PutEvent(event);
  }
  return event.What != evNothing;
}

void TView::ClearEvent(TEvent& event) {
  event.What = evNothing;
  event.InfoPtr = this;
}

bool TView::MouseEvent(TEvent& event, uint16_t mask) {
  // A key or command ends the wait as a release would (terminals can lose the
  // release); it is put back for the loop that follows.
  for (;;) {
    GetEvent(event);
    if ((event.What & (mask | evMouseUp)) != 0) {
      return event.What != evMouseUp;
    }
    if ((event.What & (evKeyboard | evCommand)) != 0) {
      PutEvent(event);
      return false;
    }
  }
}

bool TView::MouseInView(TPoint mouse) const { return GetExtent().Contains(MakeLocal(mouse)); }

TPoint TView::MakeLocal(TPoint global) const {
  for (const TView* v = this; v != nullptr; v = v->Owner) {
    global -= v->Origin;
  }
  return global;
}

TPoint TView::MakeGlobal(TPoint local) const {
  for (const TView* v = this; v != nullptr; v = v->Owner) {
    local += v->Origin;
  }
  return local;
}

// ---- drawing

void TView::Draw() {
  TDrawBuffer b;
  b.moveChar(0, ' ', static_cast<uint8_t>(GetColor(1)), Size.X);
  WriteLine(0, 0, Size.X, Size.Y, b);
}

void TView::DrawView() {
  if (Exposed()) {
    Draw();
    DrawCursor();
  }
}

const TPalette* TView::GetPalette() const { return nullptr; }

uint8_t TView::mapColor(uint8_t color) const {
  if (color == 0) {
    return ErrorAttr;
  }
  for (const TView* v = this; v != nullptr; v = v->Owner) {
    const TPalette* p = v->GetPalette();
    if (p == nullptr || p->Size() == 0) {
      continue;
    }
    if (color > p->Size()) {
      return ErrorAttr;
    }
    color = (*p)[color];
    if (color == 0) {
      return ErrorAttr;
    }
  }
  return color;
}

uint16_t TView::GetColor(uint16_t color) const {
  uint16_t result = 0;
  if ((color & 0xFF00) != 0) {
    result = static_cast<uint16_t>(mapColor(static_cast<uint8_t>(color >> 8)) << 8);
  }
  return static_cast<uint16_t>(result | mapColor(static_cast<uint8_t>(color & 0xFF)));
}

bool TView::Exposed() const {
  return (State & sfExposed) != 0 && Size.X > 0 && Size.Y > 0 && ScreenBuffer != nullptr;
}

void TView::WriteBuf(int x, int y, int w, int h, const TCell* cells) {
  if (!Exposed() || w <= 0) {
    return;
  }
  for (int row = 0; row < h; ++row) {
    Span span{cells + static_cast<ptrdiff_t>(row) * w, x, false};
    WriteUp(this, y + row, x, x + w, span, false);
  }
}

void TView::WriteBuf(int x, int y, int w, int h, const TDrawBuffer& buffer) {
  WriteBuf(x, y, w, std::min(h, TDrawBuffer::MaxViewWidth / std::max(w, 1)), buffer.Data());
}

void TView::WriteLine(int x, int y, int w, int h, const TDrawBuffer& buffer) {
  if (!Exposed() || w <= 0) {
    return;
  }
  for (int row = 0; row < h; ++row) {
    Span span{buffer.Data(), x, false};
    WriteUp(this, y + row, x, x + std::min(w, TDrawBuffer::MaxViewWidth), span, false);
  }
}

void TView::WriteChar(int x, int y, char c, uint8_t color, int count) {
  TDrawBuffer b;
  b.moveChar(0, c, mapColor(color), count);
  WriteLine(x, y, count, 1, b);
}

void TView::WriteStr(int x, int y, std::string_view str, uint8_t color) {
  TDrawBuffer b;
  const int n = b.moveStr(0, str, mapColor(color));
  WriteLine(x, y, n, 1, b);
}

void TView::DrawUnderRect(const TRect& r, TView* lastView) {
  if (Owner == nullptr) {
    return;
  }
  (void)lastView;  // every subview of the owner repaints inside r; covering sorts out the order
  TGroup* g = Owner;
  const TRect saveClip = g->Clip;
  const bool saveActive = g->ClipActive;
  TRect clip = r;
  if (saveActive) {
    clip.Intersect(saveClip);
  }
  g->Clip = clip;
  g->ClipActive = true;
  if (!clip.Empty() && g->Exposed() && g->LockFlag == 0) {
    g->DrawSubViews(g->First(), nullptr);
  }
  g->Clip = saveClip;
  g->ClipActive = saveActive;
}

void TView::DrawUnderView(bool doShadow, TView* lastView) {
  TRect r = GetBounds();
  if (doShadow) {
    r.B += TPoint{ShadowWidth, ShadowHeight};
  }
  DrawUnderRect(r, lastView);
}

void TView::DrawHide(TView* lastView) {
  DrawCursor();
  DrawUnderView((State & sfShadow) != 0, lastView);
}

void TView::DrawShow(TView* lastView) {
  if ((State & sfShadow) != 0) {
    DrawUnderView(true, lastView);  // repaints the view itself and its shadow
  } else {
    DrawView();
  }
}

TRect TView::ShadowedBounds() const {
  TRect r = GetBounds();
  if ((State & sfShadow) != 0) {
    r.B += TPoint{ShadowWidth, ShadowHeight};
  }
  return r;
}

// ---- caret

void TView::SetCursor(int x, int y) {
  Cursor = {x, y};
  DrawCursor();
}

void TView::ShowCursor() { SetState(sfCursorVis, true); }

void TView::HideCursor() { SetState(sfCursorVis, false); }

void TView::NormalCursor() { SetState(sfCursorIns, false); }

void TView::BlockCursor() { SetState(sfCursorIns, true); }

void TView::ResetCursor() {
  if (ScreenBuffer == nullptr) {
    return;
  }
  constexpr uint16_t needed = sfVisible | sfCursorVis | sfFocused;
  if ((State & needed) == needed && GetExtent().Contains(Cursor)) {
    Span probe{nullptr, Cursor.X, true};
    WriteUp(this, Cursor.Y, Cursor.X, Cursor.X + 1, probe, false);
    if (probe.Reached) {
      ScreenBuffer->CaretPos = probe.ScreenAt;
      ScreenBuffer->CaretShape =
          (State & sfCursorIns) != 0 ? TCaretShape::Block : TCaretShape::Underline;
      return;
    }
  }
  ScreenBuffer->CaretShape = TCaretShape::Hidden;
}

void TView::DrawCursor() {
  if ((State & sfFocused) != 0) {
    ResetCursor();
  }
}

// ---- state

void TView::SetState(uint16_t aState, bool enable) {
  if (enable) {
    State |= aState;
  } else {
    State &= static_cast<uint16_t>(~aState);
  }
  if (Owner == nullptr) {
    return;
  }
  switch (aState) {
    case sfVisible:
      if ((Owner->State & sfExposed) != 0) {
        SetState(sfExposed, enable);
      }
      if (enable) {
        DrawShow(nullptr);
      } else {
        DrawHide(nullptr);
      }
      if ((Options & ofSelectable) != 0) {
        Owner->ResetCurrent();
      }
      break;
    case sfCursorVis:
    case sfCursorIns:
      DrawCursor();
      break;
    case sfShadow:
      DrawUnderView(true, nullptr);
      break;
    case sfFocused:
      ResetCursor();
      Message(Owner, evBroadcast, enable ? cmReceivedFocus : cmReleasedFocus, this);
      break;
    default:
      break;
  }
}

bool TView::Valid(uint16_t /*command*/) { return true; }

uint16_t TView::GetHelpCtx() { return (State & sfDragging) != 0 ? hcDragging : HelpCtx; }

void TView::GetData(void* /*rec*/) {}

void TView::SetData(void* /*rec*/) {}

std::size_t TView::DataSize() { return 0; }

// ---- geometry

void TView::ChangeBounds(const TRect& bounds) {
  SetBounds(bounds);
  DrawView();
}

void TView::SizeLimits(TPoint& min, TPoint& max) {
  min = {0, 0};
  if (Owner != nullptr) {
    max = Owner->Size;
  } else {
    max = {INT_MAX, INT_MAX};
  }
}

void TView::CalcBounds(TRect& bounds, TPoint delta) {
  bounds = GetBounds();
  auto grow = [this](int& i, int s, int d) {
    if ((GrowMode & gfGrowRel) != 0) {
      const int old = s - d;
      if (old > 0) {
        i = (i * s + (old >> 1)) / old;
      }
    } else {
      i += d;
    }
  };
  const TPoint s = Owner != nullptr ? Owner->Size : Size;
  if ((GrowMode & gfGrowLoX) != 0) {
    grow(bounds.A.X, s.X, delta.X);
  }
  if ((GrowMode & gfGrowHiX) != 0) {
    grow(bounds.B.X, s.X, delta.X);
  }
  if ((GrowMode & gfGrowLoY) != 0) {
    grow(bounds.A.Y, s.Y, delta.Y);
  }
  if ((GrowMode & gfGrowHiY) != 0) {
    grow(bounds.B.Y, s.Y, delta.Y);
  }
  TPoint min;
  TPoint max;
  SizeLimits(min, max);
  bounds.B.X = bounds.A.X + Range(bounds.B.X - bounds.A.X, min.X, max.X);
  bounds.B.Y = bounds.A.Y + Range(bounds.B.Y - bounds.A.Y, min.Y, max.Y);
}

TRect TView::GetBounds() const { return TRect(Origin, Origin + Size); }

TRect TView::GetExtent() const { return TRect(0, 0, Size.X, Size.Y); }

void TView::SetBounds(const TRect& bounds) {
  Origin = bounds.A;
  Size = bounds.B - bounds.A;
}

void TView::Locate(TRect& bounds) {
  TPoint min;
  TPoint max;
  SizeLimits(min, max);
  bounds.B.X = bounds.A.X + Range(bounds.B.X - bounds.A.X, min.X, max.X);
  bounds.B.Y = bounds.A.Y + Range(bounds.B.Y - bounds.A.Y, min.Y, max.Y);
  TRect r = GetBounds();
  if (bounds == r) {
    return;
  }
  ChangeBounds(bounds);
  if (Owner != nullptr && (State & sfVisible) != 0) {
    if ((State & sfShadow) != 0) {
      r.Union(bounds);
      r.B += TPoint{ShadowWidth, ShadowHeight};
    }
    DrawUnderRect(r, nullptr);
  }
}

void TView::MoveTo(int x, int y) {
  TRect r(x, y, x + Size.X, y + Size.Y);
  Locate(r);
}

void TView::GrowTo(int x, int y) {
  TRect r(Origin.X, Origin.Y, Origin.X + x, Origin.Y + y);
  Locate(r);
}

// ---- dragging

namespace {

void MoveGrow(TView& v, TPoint p, TPoint s, const TRect& limits, TPoint minSize, TPoint maxSize,
              uint8_t mode) {
  s.X = Range(s.X, minSize.X, maxSize.X);
  s.Y = Range(s.Y, minSize.Y, maxSize.Y);
  // At least one column and row stay inside the limits.
  p.X = std::min(std::max(p.X, limits.A.X - s.X + 1), limits.B.X - 1);
  p.Y = std::min(std::max(p.Y, limits.A.Y - s.Y + 1), limits.B.Y - 1);
  if ((mode & dmLimitLoX) != 0) {
    p.X = std::max(p.X, limits.A.X);
  }
  if ((mode & dmLimitLoY) != 0) {
    p.Y = std::max(p.Y, limits.A.Y);
  }
  if ((mode & dmLimitHiX) != 0) {
    p.X = std::min(p.X, limits.B.X - s.X);
  }
  if ((mode & dmLimitHiY) != 0) {
    p.Y = std::min(p.Y, limits.B.Y - s.Y);
  }
  TRect r(p, p + s);
  v.Locate(r);
}

// One keyboard step: plain keys move, shifted keys resize.
void KeyStep(uint8_t mode, TPoint delta, TPoint& p, TPoint& s, uint8_t shift) {
  if ((mode & dmDragMove) != 0 && (shift & kbShift) == 0) {
    p += delta;
  } else if ((mode & dmDragGrow) != 0 && (shift & kbShift) != 0) {
    s += delta;
  }
}

}  // namespace

void TView::DragView(TEvent& event, uint8_t mode, TRect& limits, TPoint minSize,
                     TPoint maxSize) {
  SetState(sfDragging, true);
  if (event.What == evMouseDown) {
    if ((mode & dmDragMove) != 0) {
      const TPoint offset = Origin - event.Where;
      do {
        MoveGrow(*this, event.Where + offset, Size, limits, minSize, maxSize, mode);
      } while (MouseEvent(event, evMouseMove));
    } else {
      const TPoint offset = Size - event.Where;
      do {
        MoveGrow(*this, Origin, event.Where + offset, limits, minSize, maxSize, mode);
      } while (MouseEvent(event, evMouseMove));
    }
  } else {
    const TRect saveBounds = GetBounds();
    do {
      TPoint p = Origin;
      TPoint s = Size;
      do {
        GetEvent(event);
      } while (event.What != evKeyDown);
      const uint8_t shift = event.KeyShift;
      switch (event.KeyCode) {
        case kbLeft: KeyStep(mode, {-1, 0}, p, s, shift); break;
        case kbRight: KeyStep(mode, {1, 0}, p, s, shift); break;
        case kbUp: KeyStep(mode, {0, -1}, p, s, shift); break;
        case kbDown: KeyStep(mode, {0, 1}, p, s, shift); break;
        case kbCtrlLeft: KeyStep(mode, {-8, 0}, p, s, shift); break;
        case kbCtrlRight: KeyStep(mode, {8, 0}, p, s, shift); break;
        case kbHome: p.X = limits.A.X; break;
        case kbEnd: p.X = limits.B.X - s.X; break;
        case kbPgUp: p.Y = limits.A.Y; break;
        case kbPgDn: p.Y = limits.B.Y - s.Y; break;
        default: break;
      }
      MoveGrow(*this, p, s, limits, minSize, maxSize, mode);
    } while (event.KeyCode != kbEsc && event.KeyCode != kbEnter);
    if (event.KeyCode == kbEsc) {
      TRect r = saveBounds;
      Locate(r);
    }
  }
  SetState(sfDragging, false);
}

// ---- focus and z-order

void TView::Select() {
  if ((Options & ofSelectable) == 0) {
    return;
  }
  if ((Options & ofTopSelect) != 0) {
    MakeFirst();
  } else if (Owner != nullptr) {
    Owner->SetCurrent(this, TGroup::normalSelect);
  }
}

bool TView::Focus() {
  bool result = true;
  if ((State & (sfSelected | sfModal)) == 0) {
    if (Owner != nullptr) {
      result = Owner->Focus();
      if (result) {
        TView* current = Owner->Current;
        if (current == nullptr || (current->Options & ofValidate) == 0 ||
            current->Valid(cmReleasedFocus)) {
          Select();
        } else {
          result = false;
        }
      }
    }
  }
  return result;
}

void TView::MakeFirst() {
  if (Owner != nullptr) {
    PutInFrontOf(Owner->First());
  }
}

void TView::PutInFrontOf(TView* target) {
  if (Owner == nullptr || target == this || target == NextView() ||
      (target != nullptr && target->Owner != Owner)) {
    return;
  }
  const TRect area = ShadowedBounds();
  Owner->RemoveView(this);
  Owner->InsertView(this, target);
  if ((State & sfVisible) != 0) {
    DrawUnderRect(area, nullptr);
  }
  if ((Options & ofSelectable) != 0) {
    Owner->ResetCurrent();
    Owner->ResetCursor();
  }
}

void TView::Show() {
  if ((State & sfVisible) == 0) {
    SetState(sfVisible, true);
  }
}

void TView::Hide() {
  if ((State & sfVisible) != 0) {
    SetState(sfVisible, false);
  }
}

TView* TView::TopView() {
  if (TheTopView != nullptr) {
    return TheTopView;
  }
  TView* p = this;
  while (p != nullptr && (p->State & sfModal) == 0) {
    p = p->Owner;
  }
  return p;
}

TView* TView::Prev() {
  TView* p = this;
  while (p->Next != nullptr && p->Next != this) {
    p = p->Next;
  }
  return p;
}

TView* TView::NextView() {
  if (Owner == nullptr || this == Owner->Last) {
    return nullptr;
  }
  return Next;
}

TView* TView::PrevView() {
  if (Owner == nullptr || this == Owner->First()) {
    return nullptr;
  }
  return Prev();
}

// ---- modal execution

uint16_t TView::Execute() { return cmCancel; }

void TView::EndModal(uint16_t command) {
  TView* top = TopView();
  if (top != nullptr && top != this) {
    top->EndModal(command);
  }
}

// ---- command set

bool TView::CommandEnabled(uint16_t command) { return CurCommandSet.Has(command); }

void TView::EnableCommands(const TCommandSet& commands) {
  if ((CurCommandSet & commands) != commands) {
    CommandSetChanged = true;
  }
  CurCommandSet += commands;
}

void TView::DisableCommands(const TCommandSet& commands) {
  if (!(CurCommandSet & commands).IsEmpty()) {
    CommandSetChanged = true;
  }
  CurCommandSet -= commands;
}

void TView::EnableCommand(uint16_t command) { EnableCommands(TCommandSet{command}); }

void TView::DisableCommand(uint16_t command) { DisableCommands(TCommandSet{command}); }

void TView::GetCommands(TCommandSet& commands) { commands = CurCommandSet; }

void TView::SetCommands(const TCommandSet& commands) {
  if (CurCommandSet != commands) {
    CommandSetChanged = true;
  }
  CurCommandSet = commands;
}

// ---- free functions

TView* Message(TView* receiver, uint16_t what, uint16_t command, void* info) {
  if (receiver == nullptr) {
    return nullptr;
  }
  TEvent event;
  event.What = what;
  event.Command = command;
  event.InfoPtr = info;
  receiver->HandleEvent(event);
  return event.What == evNothing ? static_cast<TView*>(event.InfoPtr) : nullptr;
}

void Destroy(TView* view) {
  if (view == nullptr) {
    return;
  }
  if (view->Owner != nullptr) {
    view->Owner->Delete(view);
  }
  delete view;
}
