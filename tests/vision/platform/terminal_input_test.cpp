// Terminal input decoding: key sequences through the key table, mouse reports,
// bracketed paste, UTF-8, Esc timing, and garbage that must neither crash nor type.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "vision/platform/terminal_input.h"
#include "vision/views/keys.h"

namespace {

// Decodes a whole input; a paste event's text is kept in PastedTexts, in order.
std::vector<std::string> PastedTexts;

// Feeds everything at time 1000 and expires at 2000, long enough for an Esc at the end of the
// input to be settled as a key instead of being held back. PastedTexts is cleared on each call and
// holds the last input's pastes only.
std::vector<TEvent> DecodeAll(std::string_view bytes) {
  TTerminalInput input;
  input.Feed(bytes, 1000);
  input.Expire(2000);
  std::vector<TEvent> events;
  PastedTexts.clear();
  TEvent e;
  while (input.Next(e)) {
    // The text is copied while the decoder is alive. The returned events keep only a pointer, and
    // the decoder ends with this function, so tests read PastedTexts instead of InfoPtr.
    if (e.What == evPaste) PastedTexts.push_back(*static_cast<const std::string*>(e.InfoPtr));
    events.push_back(e);
  }
  return events;
}

// One input and the single key it must give. Bytes is a C string, so a case cannot contain a zero
// byte.
struct KeyCase {
  const char* Bytes;
  uint16_t KeyCode;
  uint8_t KeyShift;
};

TEST(TerminalKeys, SequencesBecomeKeyCodes) {
  // In the xterm forms the modifier parameter is 1 plus Shift 1, Alt 2 and Ctrl 4: 2 is Shift, 3
  // Alt, 5 Ctrl and 6 Ctrl with Shift. Some combinations have a key code of their own
  // (kbCtrlRight), others keep the plain code and differ only in KeyShift (Shift+Left is kbLeft).
  // An Esc in front of a key or of a whole sequence means Alt.
  const KeyCase cases[] = {
      {"\x1B[A", kbUp, 0},
      {"\x1BOB", kbDown, 0},
      {"\x1B[1;2D", kbLeft, kbShift},
      {"\x1B[1;5C", kbCtrlRight, kbCtrlShift},
      {"\x1B[1;6D", kbCtrlLeft, kbShift | kbCtrlShift},
      {"\x1B[H", kbHome, 0},
      {"\x1B[1~", kbHome, 0},
      {"\x1B[4~", kbEnd, 0},
      {"\x1B[1;5H", kbCtrlHome, kbCtrlShift},
      {"\x1B[5~", kbPgUp, 0},
      {"\x1B[6;5~", kbCtrlPgDn, kbCtrlShift},
      {"\x1B[2~", kbIns, 0},
      {"\x1B[2;2~", kbShiftIns, kbShift},
      {"\x1B[2;5~", kbCtrlIns, kbCtrlShift},
      {"\x1B[3~", kbDel, 0},
      {"\x1B[3;2~", kbShiftDel, kbShift},
      {"\x1B[3;5~", kbCtrlDel, kbCtrlShift},
      {"\x1B[3$", kbShiftDel, kbShift},
      {"\x1B[2^", kbCtrlIns, kbCtrlShift},
      {"\x1BOP", kbF1, 0},
      {"\x1B[11~", kbF1, 0},
      {"\x1B[[A", kbF1, 0},
      {"\x1B[12~", kbF2, 0},
      {"\x1BOR", kbF3, 0},
      {"\x1B[15~", kbF5, 0},
      {"\x1B[15;5~", kbCtrlF5, kbCtrlShift},
      {"\x1B[17;2~", kbShiftF6, kbShift},
      {"\x1B[29~", kbShiftF6, kbShift},
      {"\x1B[20~", kbF9, 0},
      {"\x1B[21~", kbF10, 0},
      {"\x1B[1;3R", kbAltF3, kbAltShift},
      {"\x1B[13;3~", kbAltF3, kbAltShift},
      {"\x1B[Z", kbShiftTab, kbShift},
      {"\x1B\x1B[A", kbUp, kbAltShift},
      {"\x1Bx", kbAltX, kbAltShift},
      {"\x1BX", kbAltX, kbAltShift},
      {"\x1B" "3", kbAlt3, kbAltShift},
      {"\x1B\x7F", kbAltBack, kbAltShift},
      {"\x1B", kbEsc, 0},
      {"\r", kbEnter, 0},
      {"\t", kbTab, 0},
      {"\x7F", kbBack, 0},
      {"\x19", kbCtrlY, kbCtrlShift},
      {"\x0B", kbCtrlK, kbCtrlShift},
  };
  for (const auto& c : cases) {
    const auto events = DecodeAll(c.Bytes);
    // Exactly one event: a sequence recognised only in part would leave its tail behind as typed
    // characters.
    ASSERT_EQ(events.size(), 1u) << "input: " << testing::PrintToString(std::string(c.Bytes));
    EXPECT_EQ(events[0].What, evKeyDown);
    EXPECT_EQ(events[0].KeyCode, c.KeyCode) << testing::PrintToString(std::string(c.Bytes));
    EXPECT_EQ(events[0].KeyShift, c.KeyShift) << testing::PrintToString(std::string(c.Bytes));
  }
}

TEST(TerminalInput, PrintableAndUtf8BecomeCodePage437) {
  const auto events = DecodeAll("a\xC3\xA8\xE2\x89\xA1\xE2\x98\xBA\xF0\x9F\x98\x80z");
  // a, è (138), ≡ (240), z; ☺ maps to a control byte and the emoji to nothing.
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].CharCode, 'a');
  // C3 A8 decodes to U+00E8, which is byte 0x8A (138) in code page 437. The ☺ would be byte 1,
  // which must not arrive as a typed character.
  EXPECT_EQ(events[1].CharCode, 138);
  EXPECT_EQ(events[2].CharCode, 240);
  EXPECT_EQ(events[3].CharCode, 'z');
}

TEST(TerminalInput, LoneEscWaitsForTheDelayOnly) {
  TTerminalInput input;
  // Esc begins every sequence, so the decoder holds it back. Expire is not called in this first
  // half, so the bytes at 10, 12 and 14 still join into one Down key.
  input.Feed("\x1B", 10);
  TEvent e;
  EXPECT_FALSE(input.Next(e));
  EXPECT_TRUE(input.WaitingForMore());
  input.Feed("[", 12);  // still an incomplete CSI
  EXPECT_FALSE(input.Next(e));
  input.Feed("B", 14);
  ASSERT_TRUE(input.Next(e));
  EXPECT_EQ(e.KeyCode, kbDown);

  input.Feed("\x1B", 20);
  // 30 after the Esc with nothing behind it: the wait is over and the Esc becomes a key of its
  // own.
  input.Expire(50);
  ASSERT_TRUE(input.Next(e));
  EXPECT_EQ(e.KeyCode, kbEsc);
  EXPECT_FALSE(input.WaitingForMore());
}

TEST(TerminalInput, SgrMouseReports) {
  TTerminalInput input;
  // SGR reports count cells from 1, so 10;5 is {9, 4}. The final M is a press and the small m a
  // release. In the button number 32 marks motion, 16 Ctrl, and 64 and 65 the wheel up and down,
  // so the 18 further down is the right button (2) with Ctrl (16).
  input.Feed("\x1B[<0;10;5M", 100);
  input.Feed("\x1B[<32;12;6M", 110);
  input.Feed("\x1B[<0;12;6m", 120);
  input.Feed("\x1B[<0;12;6M\x1B[<0;12;6m\x1B[<0;12;6M\x1B[<0;12;6m", 200);  // a double click
  input.Feed("\x1B[<64;3;3M\x1B[<65;3;3M\x1B[<2;1;1M\x1B[<18;1;1m", 300);
  std::vector<TEvent> ev;
  TEvent e;
  while (input.Next(e)) ev.push_back(e);
  // Three reports of the drag, four of the double click, two wheel turns and a right press and
  // release: 3 + 4 + 2 + 2 = 11.
  ASSERT_EQ(ev.size(), 11u);
  EXPECT_EQ(ev[0].What, evMouseDown);
  EXPECT_EQ(ev[0].Where, (TPoint{9, 4}));
  EXPECT_EQ(ev[0].Buttons, mbLeftButton);
  EXPECT_FALSE(ev[0].Double);
  EXPECT_EQ(ev[1].What, evMouseMove);
  EXPECT_EQ(ev[1].Where, (TPoint{11, 5}));
  EXPECT_EQ(ev[1].Buttons, mbLeftButton);
  EXPECT_EQ(ev[2].What, evMouseUp);
  EXPECT_EQ(ev[3].What, evMouseDown);
  EXPECT_FALSE(ev[3].Double);  // another place than the first press
  EXPECT_EQ(ev[5].What, evMouseDown);
  // This press repeats the place and button of ev[3] at the same time, 200, which makes it the
  // second half of a double click.
  EXPECT_TRUE(ev[5].Double);
  EXPECT_EQ(ev[7].What, evMouseWheel);
  EXPECT_EQ(ev[7].Wheel, mwUp);
  EXPECT_EQ(ev[8].Wheel, mwDown);
  EXPECT_EQ(ev[9].Buttons, mbRightButton);
  EXPECT_EQ(ev[10].What, evMouseUp);
  EXPECT_EQ(ev[10].KeyShift, kbCtrlShift);
}

TEST(TerminalInput, X10MouseReport) {
  // The older form sends button, column and row as single bytes with 32 added, counting cells from
  // 1. So 33 + 4 is column 4 from zero, the space is button 0 pressed, and # (32 + 3) is a release
  // that does not say which button.
  const auto events = DecodeAll(std::string("\x1B[M ") + char(33 + 4) + char(33 + 2) +
                                "\x1B[M#" + char(33 + 4) + char(33 + 2));
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].What, evMouseDown);
  EXPECT_EQ(events[0].Where, (TPoint{4, 2}));
  EXPECT_EQ(events[1].What, evMouseUp);
}

TEST(TerminalInput, BracketedPasteArrivesAsOneEvent) {
  TTerminalInput input;
  std::string big(65520, 'x');
  size_t lines = 0;
  // Puts an LF at 100, 200, ... 65500, which is 655 of them. Since each grows by one byte, the
  // event's text must be 65520 + 655 = 66175 bytes long.
  for (size_t i = 100; i < big.size(); i += 100, ++lines) big[i] = '\n';
  const std::string wire = "\x1B[200~" + big + "\x1B[201~";
  // Delivered in uneven pieces, as a terminal would.
  for (size_t at = 0; at < wire.size(); at += 4093) input.Feed(wire.substr(at, 4093), 1);
  TEvent e;
  ASSERT_TRUE(input.Next(e));
  ASSERT_EQ(e.What, evPaste);
  const auto& text = *static_cast<const std::string*>(e.InfoPtr);
  EXPECT_EQ(text.size(), big.size() + lines);  // each LF became CR LF
  // Bytes 98 and 99 are still x, and the LF at 100 has become CR LF. Later line ends are shifted
  // by the bytes added before them, so the first one is the easiest to check.
  EXPECT_EQ(text.substr(98, 4), "xx\r\n");
  EXPECT_FALSE(input.Next(e));
}

TEST(TerminalInput, PastedControlsAndEndMarkersRunNothing) {
  // Esc sequences, Ctrl bytes and a second end marker inside the pasted text.
  const auto events =
      DecodeAll("\x1B[200~a\x1Bxb\x01\tc\r\n\x1B[201~\x1BxAlt\x18\x1B[201~");
  // The first end marker does not end this paste: what follows it, up to the last marker, belongs
  // to the same event. Had it ended there, the Esc and x behind it would have run as Alt+X.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].What, evPaste);
  ASSERT_EQ(PastedTexts.size(), 1u);
  // Esc, Ctrl+A and Ctrl+X are dropped, while the x after each Esc stays as plain text. Tab and
  // the line end are the controls that survive.
  EXPECT_EQ(PastedTexts[0], "axb\tc\r\nxAlt");
}

TEST(PastedText, LineEndsAndControls) {
  // CR LF, a lone CR and a lone LF each become one CR LF. The pair must be taken as a unit, or it
  // would turn into two line ends.
  EXPECT_EQ(PastedTextToCp437("a\r\nb\rc\nd"), "a\r\nb\r\nc\r\nd");
  EXPECT_EQ(PastedTextToCp437("\x07tab\there\x1B"), "tab\there");
  EXPECT_EQ(PastedTextToCp437("caf\xC3\xA9"), "caf\x82");
}

TEST(TerminalInput, RandomBytesNeverTypeControlBytes) {
  std::mt19937 random(1234);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int round = 0; round < 200; ++round) {
    TTerminalInput input;
    std::string noise;
    for (int i = 0; i < 512; ++i) {
      // Mix plain noise with fragments of real sequences.
      if (byte(random) < 40) noise += "\x1B[";
      noise += static_cast<char>(byte(random));
    }
    // Seven bytes at a time, so that sequences and UTF-8 characters are cut at arbitrary points
    // between two Feed calls.
    for (size_t at = 0; at < noise.size(); at += 7) input.Feed(noise.substr(at, 7), round);
    input.Expire(round + 1000);
    TEvent e;
    while (input.Next(e)) {
      // Picks out typed text: without a modifier, its KeyCode is just the character. Keys such as
      // Enter also carry a scan code in KeyCode, so their control character is not counted as
      // text.
      if (e.What == evKeyDown && e.KeyShift == 0 && e.KeyCode == e.CharCode) {
        EXPECT_GE(e.CharCode, 0x20) << "a control byte typed as text";
        EXPECT_NE(e.CharCode, 0x7F);
      }
    }
    // Noise often ends in the middle of a sequence. After Expire nothing may stay pending, or the
    // next real key would be swallowed by it.
    EXPECT_FALSE(input.WaitingForMore());
  }
}

}  // namespace
