// TStatusLine: keys by help-context range, greyed when their command is disabled,
// clickable, and the hint of the current context after them.
#include "vision/menus/status_line.h"

#include "vision/menus/menu_colors.h"

namespace {

// The line holds a chain of definitions, each with a help-context range and its own chain of keys,
// and Items points at the keys of the definition in force. Update compares the top view's context
// with the stored one and, on a change, picks the keys anew and redraws. Drawing and hit testing
// walk that chain with the same widths, so a click finds the label seen under it. A key press or a
// click becomes a command event only while its command is enabled.
constexpr char hintSeparator = '\xB3';  // │

}  // namespace

TStatusItem::TStatusItem(const std::string& text, uint16_t keyCode, uint16_t command,
                         TStatusItem* next)
    : Next(next), Text(text), KeyCode(keyCode), Command(command) {}

// Deleting the head frees the whole chain, since each item deletes the one after it.
TStatusItem::~TStatusItem() { delete Next; }

TStatusDef::TStatusDef(uint16_t min, uint16_t max, TStatusItem* items, TStatusDef* next)
    : Next(next), Min(min), Max(max), Items(items) {}

TStatusDef::~TStatusDef() {
  delete Items;
  delete Next;
}

TStatusItem* NewStatusKey(const std::string& text, uint16_t keyCode, uint16_t command,
                          TStatusItem* next) {
  return new TStatusItem(text, keyCode, command, next);
}

TStatusDef* NewStatusDef(uint16_t min, uint16_t max, TStatusItem* items, TStatusDef* next) {
  return new TStatusDef(min, max, items, next);
}

TStatusLine::TStatusLine(const TRect& bounds, TStatusDef* defs)
    : TView(bounds), Defs(defs), Items(nullptr) {
  Options |= ofPreProcess;
  EventMask |= evBroadcast;
  // Keeps the line on the bottom row and stretches it in width as the owner is resized.
  GrowMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
  // Needed here because Update picks keys only when the context changes.
  FindItems();
}

TStatusLine::~TStatusLine() { delete Defs; }

const TPalette* TStatusLine::GetPalette() const { return &CStatusLine; }

std::string TStatusLine::Hint(uint16_t) { return ""; }

void TStatusLine::FindItems() {
  // The first range that holds the context wins, so a narrow range must stand before a wider one
  // that covers it.
  TStatusDef* p = Defs;
  while (p != nullptr && (HelpCtx < p->Min || HelpCtx > p->Max)) p = p->Next;
  Items = p != nullptr ? p->Items : nullptr;
}

void TStatusLine::Update() {
  TView* top = TopView();
  const uint16_t context = top != nullptr ? top->GetHelpCtx() : hcNoContext;
  if (context != HelpCtx) {
    HelpCtx = context;
    FindItems();
    DrawView();
  }
}

void TStatusLine::Draw() { DrawSelect(nullptr); }

// Each key is its label between two blanks; the hint follows after a bar.
void TStatusLine::DrawSelect(TStatusItem* selected) {
  TDrawBuffer b;
  const uint16_t normal = GetColor(menuColorNormal);
  b.moveChar(0, ' ', static_cast<uint8_t>(normal), Size.X);
  int x = 0;
  for (TStatusItem* t = Items; t != nullptr; t = t->Next) {
    if (t->Text.empty()) continue;
    const int length = CStrLen(t->Text);
    // With Size.X 80 and x 70, a label of 9 fills columns 71 to 79 and is drawn; one of 10 is left
    // out.
    if (x + length < Size.X) {
      const uint16_t color = GetColor(MenuEntryColors(CommandEnabled(t->Command), t == selected));
      b.moveChar(x, ' ', static_cast<uint8_t>(color), 1);
      b.moveCStr(x + 1, t->Text, color);
      b.moveChar(x + length + 1, ' ', static_cast<uint8_t>(color), 1);
    }
    // Advances for a key left out too, which keeps step with ItemMouseIsIn and leaves no room for
    // the hint.
    x += length + 2;
  }
  // Room for the bar, a blank and one character at least: at width 80, x 77 puts the hint in
  // column 79, while x 78 draws none.
  if (x < Size.X - 2) {
    const std::string hint = Hint(HelpCtx);
    if (!hint.empty()) {
      b.moveChar(x, hintSeparator, static_cast<uint8_t>(normal), 1);
      x += 2;
      b.moveStr(x, std::string_view(hint).substr(0, static_cast<size_t>(Size.X - x)),
                static_cast<uint8_t>(normal));
    }
  }
  WriteLine(0, 0, Size.X, 1, b);
}

TStatusItem* TStatusLine::ItemMouseIsIn(TPoint mouse) {
  if (mouse.Y != 0) return nullptr;
  int x = 0;
  for (TStatusItem* t = Items; t != nullptr; t = t->Next) {
    if (t->Text.empty()) continue;
    const int end = x + CStrLen(t->Text) + 2;
    if (mouse.X >= x && mouse.X < end) return t;
    x = end;
  }
  return nullptr;
}

void TStatusLine::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  switch (event.What) {
    case evMouseDown: {
      // The key under the pointer lights up while the button is held; releasing
      // on an enabled key issues its command.
      TStatusItem* t = ItemMouseIsIn(MakeLocal(event.Where));
      DrawSelect(t);
      while (MouseEvent(event, evMouseMove)) {
        TStatusItem* under = ItemMouseIsIn(MakeLocal(event.Where));
        if (under != t) DrawSelect(t = under);
      }
      t = ItemMouseIsIn(MakeLocal(event.Where));  // where the button came up
      if (t != nullptr && CommandEnabled(t->Command)) {
        TEvent command = MakeCommandEvent(t->Command);
        PutEvent(command);
      }
      ClearEvent(event);
      DrawView();
      break;
    }
    case evKeyDown:
      for (TStatusItem* t = Items; t != nullptr; t = t->Next) {
        if (event.KeyCode == t->KeyCode && CommandEnabled(t->Command)) {
          // Rewritten in place and not cleared, so the event travels on as the command. Keys with
          // empty text are matched here too, and a disabled key is passed over for a later one
          // with the same code.
          event = MakeCommandEvent(t->Command);
          return;
        }
      }
      break;
    case evBroadcast:
      if (event.Command == cmCommandSetChanged) DrawView();
      break;
    default:
      break;
  }
}
