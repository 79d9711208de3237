// The status line's hint for every help context of the workbench.
#include <gtest/gtest.h>

#include <string>

#include "workbench/hint_table.h"

namespace {

TEST(HintTable, EveryMenuTitleAndEntryHasItsHint) {
  struct Case {
    unsigned HelpCtx;
    const char* Hint;
  } Cases[] = {
      {1000, "Copyright & Version Information"},
      {1010, "Files Operations"},
      {0xFF01, "Open New File"},
      {0xFF02, "Open (Grammar) File"},
      {0xFF03, "Save Current File to Disk"},
      {0xFF04, "Save Current File and Specify Name, Path and Disk"},
      {0xFF05, "Save All Opened Windows"},
      {0xFF06, "Change Active Directory"},
      {0xFF07, "Temporary Exit to Dos"},
      {0xFF08, "Exit to Dos"},
      {1020, "Edit Operations"},
      {0xFF10, "Undo Last Edit Operation"},
      {0xFF11, "Cut Selected Text to Clipboard"},
      {0xFF12, "Copy Selected Text to Clipboard"},
      {0xFF13, "Paste Clipboard Content at Cursor Position"},
      {0xFF14, "Clear Selected Text"},
      {2021, "Show Clipboard Content"},
      {1030, "Generate Code from Grammar File"},
      {2031, "Set Output Style"},
      {2032, "Make EXE/TPU file from PAS Output"},
      {1040, "Debug Options"},
      {2041, "Show Last Generated Syntax Tree"},
      {2042, "Show Last Generated KeyWords List"},
      {2043, "Show Last Generated Ponctuation List"},
      {2045, "Run the Active Grammar on Sample Input"},
      {2046, "Railroad Diagram of the Rule at the Cursor, Redrawn as You Type"},
      {1050, "Screen & Desktop Options"},
      {2051, "Toggle 25/43 lines Modes"},
      {2052, "Save Desktop Configuration to Disk"},
      {2053, "Load Desktop Configuration from Disk"},
      {1060, "Windows Operations"},
      {0xFF20, "Tile Opened File Windows"},
      {0xFF21, "Cascade Opened File Windows"},
      {0xFF22, "Close All Opened Windows"},
      {0xFF23, "Resize Active Window"},
      {0xFF24, "Enlarge Active Window to Screen Size"},
      {0xFF25, "Select Next Window"},
      {0xFF26, "Select Previous Window"},
      {0xFF27, "Close Active Window"},
      {2033, "Check Active Grammar, List Problems in Messages Window"},
      {2044, "Show First and Follow Sets of Active Grammar"},
      {2060, "Enter Shows the Place, F4 Previews a Marked Line's Fix, F1 Explains"},
      // The windows' own: the Messages after Make, First/Follow.
      {2061, "Enter Opens the File at the Message's Place, F1 Explains Make"},
      {2063, "Enter Shows the Place in the Grammar, Tab the Next Conflict"},
  };
  for (const auto& C : Cases)
    EXPECT_EQ(HintText(static_cast<uint16_t>(C.HelpCtx)), C.Hint) << "context " << C.HelpCtx;
}

TEST(HintTable, EveryKindOfFindingHintsAtWhatTheMessagesWindowDoes) {
  // 3010 and 3099 are the ends of the range; the next test holds 3009 and 3100 outside it. The
  // text of 2060 is itself fixed by the table above, so this comparison cannot pass with both
  // sides empty.
  for (unsigned HelpCtx : {3010u, 3021u, 3038u, 3099u})
    EXPECT_EQ(HintText(static_cast<uint16_t>(HelpCtx)), HintText(2060)) << "context " << HelpCtx;
}

TEST(HintTable, OtherContextsHaveNoHint) {
  // Most of these lie right beside a used number: 999 and 1001 around 1000, 2020 before 2021, 2054
  // after 2053. 0xFF00, 0xFF09, 0xFF15 and 0xFF28 border the blocks 0xFF01 to 0xFF08, 0xFF10 to
  // 0xFF14 and 0xFF20 to 0xFF27, and 0xFFFF is the largest value the parameter can hold.
  for (unsigned HelpCtx : {0u, 1u, 2u, 999u, 1001u, 2020u, 2054u, 3000u, 3009u, 3100u, 0xFF00u, 0xFF09u, 0xFF15u,
                           0xFF28u, 0xFFFFu})
    EXPECT_EQ(HintText(static_cast<uint16_t>(HelpCtx)), "") << "context " << HelpCtx;
}

}  // namespace
