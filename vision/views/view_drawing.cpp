// TView drawing: runs of cells climb the owner chain, clipped by every owner and
// hidden where siblings in front cover them; shadows, colours, repaints and the caret.
#include "vision/views/view.h"

#include <algorithm>
#include <cstddef>

#include "vision/views/group.h"

namespace {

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
      sx1 = std::min(b.A.X + ShadowWidth, b.B.X);  // a narrow view still shadows its corner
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

}  // namespace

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
