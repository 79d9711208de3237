// The menu bar entry by entry: text, key text, key, command and help context; and the
// status line's two definitions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vision/menus/menu_bar.h"
#include "vision/menus/status_line.h"
#include "vision/views/keys.h"
#include "workbench/commands.h"
#include "workbench/help_contexts.h"
#include "workbench/hint_table.h"
#include "workbench_fixture.h"

namespace {

// Walks the menu bar and the status line of the running workbench as linked lists and compares
// them with tables written out by hand. Each TMenuRow stands for one title of the bar and holds
// the TEntry values expected below it. The walk pairs row and item by position, so a missing, an
// added or a moved entry fails as surely as a changed one. Both tests read the MenuBar and
// StatusLine that the fixture provides and change nothing in them.
struct TEntry {
  std::string Name;                    // "---" for a separator
  // This is checked apart from KeyCode, so an entry may have a key without showing it: Undo has
  // kbAltBack and an empty text here.
  std::string Param;
  uint16_t KeyCode;
  uint16_t Command;
  uint16_t HelpCtx;
};

struct TMenuRow {
  std::string Title;
  uint16_t HelpCtx;
  std::vector<TEntry> Entries;
};

// For a separator the test asks only IsLine(), so the empty text, the key and the two zeros are
// fillers that are never compared.
const TEntry Line{"---", "", kbNoKey, 0, 0};

const std::vector<TMenuRow> Menus = {
    {"~\xF0~", hcAbout, {{"~A~bout", "", kbNoKey, cmAbout, hcAbout}}},
    {"~F~ile", hcFileMenu,
     {{"~N~ew", "", kbNoKey, cmNew, hcNew},
      {"~O~pen...", "F3", kbF3, cmOpen, hcOpen},
      {"~S~ave", "F2", kbF2, cmSave, hcSave},
      {"S~a~ve as...", "", kbNoKey, cmSaveAs, hcSaveAs},
      {"Save a~l~l", "", kbNoKey, cmSaveAll, hcSaveAll},
      Line,
      {"~C~hange dir...", "", kbNoKey, cmChangeDir, hcChangeDir},
      {"~D~OS shell", "", kbNoKey, cmDosShell, hcDosShell},
      {"E~x~it", "Alt+X", kbAltX, cmQuit, hcExit}}},
    {"~E~dit", hcEditMenu,
     {{"~U~ndo", "", kbAltBack, cmUndo, hcUndo},
      Line,
      {"Cu~t~", "Shift+Del", kbShiftDel, cmCut, hcCut},
      {"~C~opy", "Ctrl+Ins", kbCtrlIns, cmCopy, hcCopy},
      {"~P~aste", "Shift+Ins", kbShiftIns, cmPaste, hcPaste},
      {"C~l~ear", "Ctrl+Del", kbCtrlDel, cmClear, hcClear},
      Line,
      {"~S~how Clipboard", "", kbNoKey, cmShowClipboard, hcShowClipboard}}},
    {"~G~enerate", hcGenerate,
     {{"~G~enerate", "F9", kbF9, cmGenerate, hcGenerate},
      {"Generate ~r~unnable", "Shift+F9", kbShiftF9, cmGenerateRunnable, hcGenerateRunnable},
      {"~C~heck grammar", "Alt+F9", kbAltF9, cmCheckGrammar, hcCheckGrammar},
      {"~O~ptions", "", kbNoKey, cmOutputStyle, hcOutputStyle},
      Line,
      {"~M~ake", "", kbNoKey, cmMake, hcMake}}},
    {"~D~ebug", hcDebugMenu,
     {{"~S~yntax Tree", "", kbNoKey, cmSyntaxTree, hcSyntaxTree},
      {"~K~ey Words", "", kbNoKey, cmKeyWords, hcKeyWords},
      {"~P~onctuation", "", kbNoKey, cmPonctuation, hcPonctuation},
      {"~F~irst/Follow", "", kbNoKey, cmFirstFollow, hcFirstFollow},
      {"~T~ry input", "Ctrl+F9", kbCtrlF9, cmTryInput, hcTryInput},
      {"S~y~ntax diagram", "", kbNoKey, cmSyntaxDiagram, hcSyntaxDiagram}}},
    {"~O~ptions", hcOptionsMenu,
     {{"~V~ideo", "", kbNoKey, cmVideoMode, hcVideoMode},
      {"~S~ave desktop", "", kbNoKey, cmSaveDesktop, hcSaveDesktop},
      {"~L~oad desktop", "", kbNoKey, cmLoadDesktop, hcLoadDesktop}}},
    {"~W~indow", hcWindowMenu,
     {{"~T~ile", "", kbNoKey, cmTile, hcTile},
      {"C~a~scade", "", kbNoKey, cmCascade, hcCascade},
      {"Cl~o~se all", "", kbNoKey, cmCloseAll, hcCloseAll},
      Line,
      {"~S~ize/Move", "Ctrl+F5", kbCtrlF5, cmResize, hcResize},
      {"~Z~oom", "F5", kbF5, cmZoom, hcZoom},
      {"~N~ext", "F6", kbF6, cmNext, hcNext},
      {"~P~revious", "Shift+F6", kbShiftF6, cmPrev, hcPrev},
      {"~C~lose", "Alt+F3", kbAltF3, cmClose, hcClose}}},
};

TEST_F(WorkbenchTest, TheMenuBarHoldsTheSevenMenusEntryByEntry) {
  TMenuItem* Title = MenuBar->Menu->Items;
  for (const TMenuRow& Row : Menus) {
    // The fatal check comes first because the lines below go through Title; with a title too few
    // the test stops here and names the row that had no partner.
    ASSERT_NE(Title, nullptr) << Row.Title;
    EXPECT_EQ(Title->Name, Row.Title);
    EXPECT_EQ(Title->HelpCtx, Row.HelpCtx) << Row.Title;
    // A context without a text would leave the hint empty, so every title and every entry but the
    // lines must have one in the hint table.
    EXPECT_NE(HintText(Title->HelpCtx), "") << Row.Title;
    ASSERT_NE(Title->SubMenu, nullptr) << Row.Title;
    TMenuItem* Item = Title->SubMenu->Items;
    for (const TEntry& E : Row.Entries) {
      ASSERT_NE(Item, nullptr) << Row.Title << " ends before " << E.Name;
      if (E.Name == "---") {
        EXPECT_TRUE(Item->IsLine()) << Row.Title << ": a line where " << Item->Name << " is";
      } else {
        EXPECT_EQ(Item->Name, E.Name) << Row.Title;
        EXPECT_EQ(Item->Param, E.Param) << E.Name;
        EXPECT_EQ(Item->KeyCode, E.KeyCode) << E.Name;
        EXPECT_EQ(Item->Command, E.Command) << E.Name;
        EXPECT_EQ(Item->HelpCtx, E.HelpCtx) << E.Name;
        EXPECT_NE(HintText(Item->HelpCtx), "") << E.Name << " has a hint";
      }
      // Lines and commands both move on by one item, which keeps the list in step with the table:
      // the File menu takes nine steps, its separator included.
      Item = Item->Next;
    }
    // After the last expected entry the list must be at its end; this catches items appended to a
    // menu, which the loop alone would not see.
    EXPECT_EQ(Item, nullptr) << Row.Title << " has more entries";
    Title = Title->Next;
  }
  EXPECT_EQ(Title, nullptr) << "seven menus";
}

TEST_F(WorkbenchTest, TheStatusLineShowsFourKeysBelowContext1000TheTryAndHelpKeysInTheirWindowsAndF1Above) {
  TStatusDef* Low = StatusLine->Defs;
  ASSERT_NE(Low, nullptr);
  EXPECT_EQ(Low->Min, 0);
  EXPECT_EQ(Low->Max, 999);
  std::vector<std::pair<std::string, uint16_t>> Keys;
  for (TStatusItem* I = Low->Items; I != nullptr; I = I->Next) Keys.push_back({I->Text, I->Command});
  EXPECT_EQ(Keys, (std::vector<std::pair<std::string, uint16_t>>{
                      {"~F1~ Help", cmHelp}, {"~F2~ Save", cmSave}, {"~F3~ Open", cmOpen}, {"~F9~ Generate", cmGenerate}}));
  TStatusDef* Try = Low->Next;
  ASSERT_NE(Try, nullptr);
  EXPECT_EQ(Try->Min, hcTryWindow);
  EXPECT_EQ(Try->Max, hcTryWindow);
  Keys.clear();
  for (TStatusItem* I = Try->Items; I != nullptr; I = I->Next) Keys.push_back({I->Text, I->Command});
  EXPECT_EQ(Keys, (std::vector<std::pair<std::string, uint16_t>>{
                      {"~F1~ Help", cmHelp}, {"~F2~ Save", cmSave}, {"~F9~ Run", cmTryRun},
                      {"~F4~ In grammar", cmTryGrammarPlace}, {"~Alt+M~ Examples", cmTryExamples},
                      {"~Alt+C~ Classes", cmTryClasses}}));
  TStatusDef* Help = Try->Next;
  ASSERT_NE(Help, nullptr);
  EXPECT_EQ(Help->Min, hcHelpWindow);
  EXPECT_EQ(Help->Max, hcHelpWindow);
  Keys.clear();
  for (TStatusItem* I = Help->Items; I != nullptr; I = I->Next) Keys.push_back({I->Text, I->Command});
  EXPECT_EQ(Keys, (std::vector<std::pair<std::string, uint16_t>>{{"~Esc~ Close", cmClose},
                                                                 {"~Tab~ Next link", 0},
                                                                 {"~Enter~ Follow link", 0},
                                                                 {"~Alt+F1~ Previous topic", 0}}));
  TStatusDef* High = Help->Next;
  ASSERT_NE(High, nullptr);
  EXPECT_EQ(High->Min, 1000);
  EXPECT_EQ(High->Max, 0xFFFF);
  ASSERT_NE(High->Items, nullptr);
  EXPECT_EQ(High->Items->Text, "~F1~ Help");
  EXPECT_EQ(High->Items->KeyCode, kbF1);
  EXPECT_EQ(High->Items->Next, nullptr);
  EXPECT_EQ(High->Next, nullptr);
}

}  // namespace
