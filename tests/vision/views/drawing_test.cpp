// Drawing helpers and colours: TDrawBuffer's moves, ~hot~ text, the palette chain
// from a view up to the application palette, and the key code helpers.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "tests/vision/views/view_fixture.h"
#include "vision/views/scroller.h"
#include "vision/views/window.h"

namespace {

// Checks how text and attributes are written to a draw buffer, how a view's colour entries map
// through its owners to screen attributes, and how key codes convert to and from characters. Chars
// turns the first n cells back into a string, so the buffer tests can compare text apart from
// colour. It narrows each cell to one char, which suits only the ASCII text used here.
std::string Chars(const TDrawBuffer& b, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) {
    s += static_cast<char>(b[i].Char);
  }
  return s;
}

// The move functions return or take counts in cells: "abc" gives 3, but "xyz" placed two cells
// before the end gives 2 because the last letter is cut off.
TEST(DrawBufferTest, MovesKeepWhatZeroLeavesAlone) {
  TDrawBuffer b;
  b.moveChar(0, '.', 0x17, 6);
  EXPECT_EQ(b.moveStr(1, "abc", 0), 3);  // attribute 0 keeps the cells' colour
  EXPECT_EQ(Chars(b, 6), ".abc..");
  EXPECT_EQ(b[2].Attr, 0x17);
  b.moveChar(0, 0, 0x4F, 2);  // character 0 keeps the characters
  EXPECT_EQ(Chars(b, 2), ".a");
  EXPECT_EQ(b[1].Attr, 0x4F);
  b.putChar(5, '!');
  b.putAttribute(5, 0x70);
  EXPECT_EQ(b[5].Char, '!');
  EXPECT_EQ(b[5].Attr, 0x70);
  // Nothing is written past the end.
  EXPECT_EQ(b.moveStr(TDrawBuffer::MaxViewWidth - 2, "xyz", 0x07), 2);
}

TEST(DrawBufferTest, HotTextColoursTheMarkedLetters) {
  TDrawBuffer b;
  // The high byte, 0x74, colours the letters between tildes and the low byte, 0x70, the rest. The
  // tildes take no cells: 13 characters fill 9, with the marked letters in cells 0 and 6.
  EXPECT_EQ(b.moveCStr(0, "~F~ile E~x~it", 0x7470), 9);
  EXPECT_EQ(Chars(b, 9), "File Exit");
  const uint8_t expected[] = {0x74, 0x70, 0x70, 0x70, 0x70, 0x70, 0x74, 0x70, 0x70};
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(b[i].Attr, expected[i]) << i;
  }
  EXPECT_EQ(CStrLen("~F~ile E~x~it"), 9);
  EXPECT_EQ(HotKey("E~x~it"), 'X');
  EXPECT_EQ(HotKey("Exit"), 0);
  EXPECT_EQ(HotKey("Exit~"), 0);
}

TEST(PaletteTest, ColoursMapThroughEveryOwner) {
  ViewScreen s(40, 12);
  struct Case {
    int16_t palette;
    uint8_t frameActive;  // frame entry 3 -> window entry 2
    uint8_t scrollerText;  // scroller entry 1 -> window entry 6
  };
  const Case cases[] = {
      {wpBlueWindow, 0x1F, 0x1E},
      {wpCyanWindow, 0x3F, 0x3E},
      {wpGrayWindow, 0x7F, 0x70},
  };
  for (const Case& c : cases) {
    auto* w = new TWindow(TRect(0, 0, 20, 8), "W", 1);
    w->Palette = c.palette;
    auto* inside = new TScroller(TRect(1, 1, 19, 7), nullptr, nullptr);
    w->Insert(inside);
    // The window must be in the tree before colours are read, or the chain would stop short of the
    // application palette.
    s.Root.Insert(w);
    EXPECT_EQ(w->Frame->mapColor(3), c.frameActive) << c.palette;
    // GetColor maps two entries at once, one per byte: the low 1 goes to window entry 6 and the
    // high 2 to window entry 7.
    EXPECT_EQ(inside->GetColor(0x0201), (c.scrollerText | (w->mapColor(7) << 8))) << c.palette;
    Destroy(w);
  }
  // Outside the palette, or mapped to 0: the error colour.
  TView plain(TRect(0, 0, 1, 1));
  EXPECT_EQ(plain.mapColor(0), TView::ErrorAttr);
  // This scroller's palette has two entries, so 3 falls outside it, while 2 gives 7 and, with no
  // owner to map it further, stays 0x07.
  TScroller lone(TRect(0, 0, 1, 1), nullptr, nullptr);
  EXPECT_EQ(lone.mapColor(3), TView::ErrorAttr);
  // With no owner the last palette's entries are the attributes.
  EXPECT_EQ(lone.mapColor(2), 0x07);
}

// Entries count from 1, so the last valid index equals Size(), as with CHelpColor[8] in a palette
// of 8.
TEST(PaletteTest, ApplicationPalettesHaveEveryEntry) {
  for (const TPalette* p : {&CAppColor, &CAppBlackWhite, &CAppMonochrome}) {
    EXPECT_EQ(p->Size(), 127);
  }
  EXPECT_EQ(CAppColor[1], 0x71);   // desktop
  EXPECT_EQ(CAppColor[2], 0x70);   // menu text
  EXPECT_EQ(CAppColor[32], 0x70);  // gray dialog frame
  EXPECT_EQ(CHelpColor.Size(), 8);
  EXPECT_EQ(CHelpColor[8], 0x1E);
}

TEST(KeysTest, AltAndCtrlCodes) {
  struct Case {
    char c;
    uint16_t alt;
  };
  const Case cases[] = {{'x', kbAltX}, {'X', kbAltX}, {'f', kbAltF}, {'q', kbAltQ},
                        {'m', kbAltM}, {'1', kbAlt1}, {'9', kbAlt9}, {'0', kbAlt0},
                        {'\xF0', kbAltSpace}, {'-', kbNoKey}, {'\x8A', kbNoKey}};
  for (const Case& k : cases) {
    EXPECT_EQ(GetAltCode(k.c), k.alt) << k.c;
    if (k.alt != kbNoKey) {
      // The way back gives capitals, so 'x' returns as 'X'. The cast to unsigned char is needed
      // because toupper is undefined for negative values, which '\xF0' would be where char is
      // signed.
      EXPECT_EQ(GetAltChar(k.alt), static_cast<char>(std::toupper(static_cast<unsigned char>(k.c))))
          << k.c;
    }
  }
  EXPECT_EQ(GetAltChar(kbF1), 0);
  EXPECT_EQ(GetAltChar(kbEnter), 0);
  EXPECT_EQ(GetCtrlCode('y'), kbCtrlY);
  EXPECT_EQ(GetCtrlChar(kbCtrlA), 'A');
  // The low byte of kbEsc is 27, one past Ctrl+Z at 26, so it has no letter.
  EXPECT_EQ(GetCtrlChar(kbEsc), 0);
}

// Keys outside the diamond, here kbCtrlK and kbEnter, come back unchanged, so a caller can pass a
// key through without testing it first.
TEST(KeysTest, WordStarDiamond) {
  struct Case {
    uint16_t ctrl;
    uint16_t arrow;
  };
  const Case cases[] = {{kbCtrlS, kbLeft},     {kbCtrlD, kbRight},     {kbCtrlE, kbUp},
                        {kbCtrlX, kbDown},     {kbCtrlA, kbCtrlLeft},  {kbCtrlF, kbCtrlRight},
                        {kbCtrlR, kbPgUp},     {kbCtrlC, kbPgDn},      {kbCtrlG, kbDel},
                        {kbCtrlV, kbIns},      {kbCtrlH, kbBack},      {kbCtrlK, kbCtrlK},
                        {kbEnter, kbEnter}};
  for (const Case& c : cases) {
    EXPECT_EQ(CtrlToArrow(c.ctrl), c.arrow) << c.ctrl;
  }
}

}  // namespace
