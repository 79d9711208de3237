// Drawing of the outcome lines and the page bar in the blue window's colours.
#include "inspectors/try_status_views.h"

#include <algorithm>
#include <array>
#include <vector>

#include "inspectors/inspector_commands.h"
#include "vision/dialogs/text_layout.h"
#include "vision/views/draw_buffer.h"
#include "vision/views/group.h"

namespace {

// Text, the divider line, "Accepted" (the frame's icon green) and an error (selected text).
constexpr TPalette OutcomePalette{"\x06\x01\x03\x07"};
// These are 1-based positions in OutcomePalette, so the two change together: ErrorColor 4 selects
// the last entry, \x07.
constexpr uint8_t TextColor = 1, LineColor = 2, AcceptedColor = 3, ErrorColor = 4;

// The divider line's colour.
constexpr TPalette CaretPalette{"\x01"};

// Page names, normal and lit, with their hot letters in the frame's bright white.
constexpr TPalette PageBarPalette{"\x06\x07\x02\x07"};

constexpr char Horizontal = '\xC4';  // ─

struct TPageName {
  TTryPage Page;
  const char* Text;
};
// Draw and HandleEvent both walk this table, so its order is the order on screen and under the
// mouse. The tildes mark the hot letter and take no column: "~T~ree" is 4 wide.
constexpr std::array<TPageName, 4> PageNames = {{
    {TTryPage::Tree, "~T~ree"},
    {TTryPage::Symbols, "~S~ymbols"},
    {TTryPage::Trace, "T~r~ace"},
    {TTryPage::Examples, "Exa~m~ples"},
}};
constexpr int PageGap = 2;             // blanks between two names
constexpr int PageIndent = 1;          // blanks before the first

}  // namespace

// ---- outcome --------------------------------------------------------------------------------

TTryOutcomeView::TTryOutcomeView(const TRect& Bounds) : TView(Bounds) { GrowMode = gfGrowHiX; }

const TPalette* TTryOutcomeView::GetPalette() const { return &OutcomePalette; }

void TTryOutcomeView::ShowOutcome(TTryVerdict AVerdict, std::string ASummary, std::string ADetail,
                                  std::string APlace) {
  Verdict = AVerdict;
  Summary = std::move(ASummary);
  Detail = std::move(ADetail);
  Place = std::move(APlace);
  DrawView();
}

void TTryOutcomeView::Draw() {
  TDrawBuffer B;
  B.moveChar(0, Horizontal, static_cast<uint8_t>(GetColor(LineColor)), Size.X);
  if (!Summary.empty()) {
    // Any verdict other than Accepted and NotRun is drawn as an error.
    uint8_t Color = Verdict == TTryVerdict::Accepted ? AcceptedColor
                    : Verdict == TTryVerdict::NotRun  ? TextColor
                                                      : ErrorColor;
    B.moveStr(1, " " + Summary + " ", static_cast<uint8_t>(GetColor(Color)));
  }
  WriteLine(0, 0, Size.X, 1, B);
  // The detail, then the place, wrapped at blanks to the lines there are.
  const uint8_t Text = static_cast<uint8_t>(GetColor(TextColor));
  // Two columns less than the view leave a blank at each side. The place is wrapped apart from the
  // detail, so it starts on a line of its own; lines beyond the view's height are not drawn.
  std::vector<TextLine> Lines = WrapText(Detail, Size.X - 2);
  for (TextLine& Line : WrapText(Place, Size.X - 2)) Lines.push_back(std::move(Line));
  for (int Y = 1; Y < Size.Y; ++Y) {
    // The buffer still holds the row before, so it is blanked across the full width first.
    B.moveChar(0, ' ', Text, Size.X);
    if (static_cast<size_t>(Y - 1) < Lines.size()) B.moveStr(1, Lines[static_cast<size_t>(Y - 1)].Text, Text);
    WriteLine(0, Y, Size.X, 1, B);
  }
}

// ---- caret --------------------------------------------------------------------------------

TTryCaretView::TTryCaretView(const TRect& Bounds) : TIndicator(Bounds) {
  // Both edges move with the window's right side, so the view keeps its width and its place at the
  // right end.
  GrowMode = gfGrowLoX | gfGrowHiX;
}

const TPalette* TTryCaretView::GetPalette() const { return &CaretPalette; }

void TTryCaretView::Draw() {
  TDrawBuffer B;
  const uint8_t Color = static_cast<uint8_t>(GetColor(1));
  B.moveChar(0, Horizontal, Color, Size.X);
  std::string Text = " " + std::to_string(Location.Y + 1) + ":" + std::to_string(Location.X + 1) + " ";
  // Right-aligned with one divider cell after it: in 12 columns " 1:1 " starts at 12 - 1 - 5 = 6.
  // The lower bound 0 keeps a text wider than the view from starting left of it.
  B.moveStr(std::max(0, Size.X - 1 - static_cast<int>(Text.size())), Text, Color);
  WriteLine(0, 0, Size.X, 1, B);
}

// ---- page bar -------------------------------------------------------------------------------

TTryPageBar::TTryPageBar(const TRect& Bounds) : TView(Bounds) {
  GrowMode = gfGrowHiX;
  EventMask |= evMouseDown;
}

const TPalette* TTryPageBar::GetPalette() const { return &PageBarPalette; }

void TTryPageBar::Draw() {
  TDrawBuffer B;
  // Each value packs two palette positions: the low byte for the plain letters, the high byte for
  // the hot letter.
  const uint16_t Normal = GetColor(0x0301), Lit = GetColor(0x0402);
  B.moveChar(0, ' ', static_cast<uint8_t>(Normal), Size.X);
  int X = PageIndent;
  for (const TPageName& Name : PageNames) {
    X += B.moveCStr(X, Name.Text, Name.Page == Page ? Lit : Normal) + PageGap;
  }
  B.moveCStr(X, Classes, Normal);
  WriteLine(0, 0, Size.X, 1, B);
}

// Finds the name under the mouse by taking the same steps as Draw, so a change to the layout has
// to be made in both. Tree covers columns 1 to 4, 5 and 6 are gap, and Symbols starts at 7; a
// click in a gap does nothing.
void TTryPageBar::HandleEvent(TEvent& Event) {
  TView::HandleEvent(Event);
  if (Event.What != evMouseDown) return;
  int Local = MakeLocal(Event.Where).X, X = PageIndent;
  for (const TPageName& Name : PageNames) {
    int Width = CStrLen(Name.Text);
    if (Local >= X && Local < X + Width) {
      Page = Name.Page;
      DrawView();
      // Page is set before this message because the window answers it by reading Page back from
      // the bar.
      Message(Owner, evBroadcast, cmTryPageClicked, this);
      ClearEvent(Event);
      return;
    }
    X += Width + PageGap;
  }
  // X now stands where Draw puts the classes, column 33 with these names; everything from there to
  // the right end counts as a click on them.
  if (Local >= X && !Classes.empty()) {
    Message(Owner, evCommand, cmTryClasses, nullptr);
    ClearEvent(Event);
  }
}
