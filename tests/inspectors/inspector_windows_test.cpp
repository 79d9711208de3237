// The three inspector windows on a desktop: titles and settings, the lines they show, the
// broadcasts they answer, refreshing, and the Debug menu's messages.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "grammar/generation_state.h"
#include "inspectors/debug_menu.h"
#include "inspectors/inspector_commands.h"
#include "inspectors/symbol_list_windows.h"
#include "inspectors/syntax_tree_window.h"
#include "vision/app/application.h"
#include "vision/app/desktop.h"
#include "vision/platform/memory_backend.h"
#include "vision/views/keys.h"
#include "test_grammar.h"

namespace {

// Runs each test with a freshly generated EXPR grammar and an application on a memory screen. The
// windows read global state as well as the grammar they are given: CompiledWindow names the
// grammar last compiled, and GenError tells whether generation failed.
class InspectorWindowsTest : public ::testing::Test {
protected:
  void SetUp() override {
    auto Memory = std::make_unique<MemoryBackend>(80, 25);
    // The raw pointer is taken before ownership moves into the application, and is valid only
    // until App is reset.
    Screen = Memory.get();
    App = std::make_unique<TApplication>(std::move(Memory));
    App->InitViews();
    Grammar.Generate();
    ASSERT_FALSE(GenError) << GenErrorMsg;
    // TSyntaxTreeWindow takes no grammar argument and finds its grammar here, so this must be set
    // before one is made.
    CompiledWindow = &Grammar;
  }
  void TearDown() override {
    // The application goes first, taking its windows with it while the grammar they show still
    // exists. CompiledWindow is then cleared, so that no later test finds a pointer to this
    // fixture's destroyed member.
    App.reset();
    CompiledWindow = nullptr;
  }
  template <class T>
  T* Insert(T* Window) {
    // The desktop owns the window from here on; tests keep the pointer only to look at it. The
    // cast gives back the type that InsertWindow's result loses.
    return static_cast<T*>(App->InsertWindow(Window));
  }
  // Gives the view that answered the broadcast, or null when none did.
  TView* Find(uint16_t Command) { return Message(DeskTop, evBroadcast, Command, nullptr); }
  std::string ScreenText() {
    std::string Text;
    // Each row ends in a newline, so a text searched for must lie within one row of the screen.
    for (int Y = 0; Y < 25; ++Y) Text += Screen->RowText(Y) + "\n";
    return Text;
  }

  TTestGrammar Grammar{"/work/grammars/EXPR.GRM", ExprGrammar};
  MemoryBackend* Screen = nullptr;
  std::unique_ptr<TApplication> App;
};

TEST_F(InspectorWindowsTest, TitlesBoundsAndWindowSettings) {
  auto* Keys = Insert(new TKeyWordsWindow(&Grammar));
  auto* Ponct = Insert(new TPonctuationWindow(&Grammar));
  auto* Tree = Insert(new TSyntaxTreeWindow());
  EXPECT_EQ(Keys->Title, "Key Words [EXPR]");
  EXPECT_EQ(Ponct->Title, "Ponctuation [EXPR]");
  EXPECT_EQ(Tree->Title, "Syntax Tree [EXPR]");
  for (TWindow* W : {static_cast<TWindow*>(Keys), static_cast<TWindow*>(Ponct), static_cast<TWindow*>(Tree)}) {
    // A window of 30 by 20 centred on 80 by 23 starts at (80 - 30) / 2 = 25 and (23 - 20) / 2 = 1,
    // rounded down.
    TRect Bounds = W->GetBounds();
    EXPECT_EQ(Bounds.A.X, 25) << W->Title;
    EXPECT_EQ(Bounds.A.Y, 1) << W->Title << ": centred on the 80 by 23 desktop";
    EXPECT_EQ(Bounds.B.X - Bounds.A.X, 30);
    EXPECT_EQ(Bounds.B.Y - Bounds.A.Y, 20);
    EXPECT_EQ(W->Number, wnNoNumber);
    EXPECT_EQ(W->HelpCtx, hcNoContext);
  }
  // The list windows keep their size, with neither grow nor zoom, while the tree window has both
  // and can be tiled.
  EXPECT_EQ(Keys->Flags & (wfGrow | wfZoom), 0);
  EXPECT_EQ(Keys->Flags & (wfMove | wfClose), wfMove | wfClose);
  EXPECT_EQ(Ponct->Options & ofTileable, 0);
  EXPECT_EQ(Tree->Options & ofTileable, ofTileable);
  EXPECT_EQ(Tree->Flags & (wfGrow | wfZoom), wfGrow | wfZoom);
  TRect Interior = Keys->ListBox->GetBounds();
  EXPECT_EQ(Interior.A.X, 1);
  EXPECT_EQ(Interior.B.X, 29);
  EXPECT_EQ(Interior.B.Y, 19);
}

// A long grammar name is shortened from its left inside the brackets, so the title keeps
// its label and its "]"; where that leaves too little of the name, the whole title is.
TEST_F(InspectorWindowsTest, ALongNameIsShortenedFromTheLeft) {
  TTestGrammar Long{"/work/grammars/AVERYLONGGRAMMARNAME.GRM", ExprGrammar};
  Long.Generate();
  CompiledWindow = &Long;
  auto* Tree = Insert(new TSyntaxTreeWindow());
  auto* Ponct = Insert(new TPonctuationWindow(&Long));
  // The label with its bracket takes 13 columns, the dots 3 and the closing bracket 1, so a width
  // of 24 leaves 7 letters of the name and 23 leaves 6. At 22 only 5 would remain, and the title
  // as a whole is cut instead: three dots and its last 19 characters.
  EXPECT_EQ(Tree->GetTitle(40), "Syntax Tree [AVERYLONGGRAMMARNAME]");
  EXPECT_EQ(Tree->GetTitle(24), "Syntax Tree [...MARNAME]");
  EXPECT_EQ(Tree->GetTitle(23), "Syntax Tree [...ARNAME]");
  EXPECT_EQ(Tree->GetTitle(22), "...ERYLONGGRAMMARNAME]") << "too little room for label and name";
  // Side by side, the two 30-column windows do not overlap, so each title can be read from the
  // same screen row. Desktop row 1 is screen row 2.
  Tree->MoveTo(0, 1);
  Ponct->MoveTo(40, 1);
  Screen->PushCheck([&] {
    for (int X : {0, 40}) {
      const std::string Frame = Screen->RowText(2).substr(static_cast<size_t>(X), 30);
      EXPECT_NE(Frame.find(" ..."), std::string::npos) << Frame;
      EXPECT_NE(Frame.find("NAME] "), std::string::npos) << Frame;
    }
  });
  App->Run();
  Destroy(Ponct);                      // before the grammar whose table it shows
  Destroy(Tree);
  // Long ends with this test body, before TearDown runs, so the global must point to the fixture's
  // grammar again.
  CompiledWindow = &Grammar;
}

TEST_F(InspectorWindowsTest, ListsShowTheTablesInTheirOrder) {
  auto* Ponct = Insert(new TPonctuationWindow(&Grammar));
  auto* Keys = Insert(new TKeyWordsWindow(&Grammar));
  ASSERT_EQ(Ponct->ListBox->Range, 3);
  // The plus sign comes before the parenthesis, which is not character order: the rows follow the
  // table and are not sorted by the list.
  EXPECT_EQ(Ponct->ListBox->GetText(0, 255), "+     as Plus               ");
  EXPECT_EQ(Ponct->ListBox->GetText(1, 255), "(     as LParen             ");
  EXPECT_EQ(Ponct->ListBox->GetText(2, 255), ")     as RParen             ");
  ASSERT_EQ(Keys->ListBox->Range, 3);
  EXPECT_EQ(Keys->ListBox->GetText(0, 255), std::string("Ident") + std::string(25, ' '));
  // The second argument limits the length: the padded row is cut to 10 characters, MINUS and five
  // blanks.
  EXPECT_EQ(Keys->ListBox->GetText(1, 10), "MINUS     ");
  EXPECT_EQ(Keys->ListBox->GetText(2, 255).substr(0, 7), "Number ");
  EXPECT_EQ(Keys->ListBox->GetText(3, 255), "") << "no row past the table";
}

TEST_F(InspectorWindowsTest, TheDrawnListUsesTheScrollerColoursOfTheWindow) {
  Insert(new TPonctuationWindow(&Grammar));
  Screen->PushCheck([&] {
    // The list viewer draws each line one column in, as the platform does.
    EXPECT_EQ(Screen->RowText(3).substr(26, 28), " +     as Plus              ") << ScreenText();
    EXPECT_EQ(Screen->RowText(4).substr(26, 28), " (     as LParen            ");
    EXPECT_EQ(Screen->AttrAt(27, 3), 0x71) << "focused row: the blue window's scroller selected text";
    EXPECT_EQ(Screen->AttrAt(27, 4), 0x1E) << "other rows: the blue window's scroller normal text";
  });
  App->Run();
}

TEST_F(InspectorWindowsTest, EachWindowAnswersItsBroadcastForItsGrammarName) {
  auto* Keys = Insert(new TKeyWordsWindow(&Grammar));
  auto* Ponct = Insert(new TPonctuationWindow(&Grammar));
  auto* Tree = Insert(new TSyntaxTreeWindow());
  EXPECT_EQ(Find(cmFindKeyWords), Keys);
  EXPECT_EQ(Find(cmFindPonctuation), Ponct);
  EXPECT_EQ(Find(cmFindSyntaxTree), Tree);
  // This grammar is never generated; only its name matters. A window compares the name it was
  // opened with to that of CompiledWindow, so a file of the same name in another directory still
  // finds it.
  TTestGrammar SameName("/elsewhere/EXPR.GRM", "s = 'A' .");
  CompiledWindow = &SameName;
  EXPECT_EQ(Find(cmFindKeyWords), Keys) << "only the name part is compared";
  TTestGrammar OtherCase("/work/grammars/expr.GRM", "s = 'A' .");
  CompiledWindow = &OtherCase;
  EXPECT_EQ(Find(cmFindKeyWords), nullptr) << "names are compared case and all";
  EXPECT_EQ(Find(cmFindSyntaxTree), nullptr);
  EXPECT_EQ(Find(cmFindPonctuation), nullptr);
}

TEST_F(InspectorWindowsTest, RefreshTakesTheNewCountAndFocusesTheFirstRow) {
  auto* Ponct = Insert(new TPonctuationWindow(&Grammar));
  // Row 2 will not exist after the new text, which declares a single punctuation sign, so the
  // refresh has to move the focus as well as lower the range.
  Ponct->ListBox->FocusItemNum(2);
  Grammar.Text = TStringBuffer("';' = PointVirgule .\r\ns = 'A' ';' .\r\n");
  Grammar.Generate();
  EXPECT_EQ(Ponct->ListBox->GetText(1, 255), "") << "before the refresh, rows past the new count read empty";
  Ponct->RefreshList();
  EXPECT_EQ(Ponct->ListBox->Range, 1);
  EXPECT_EQ(Ponct->ListBox->Focused, 0);
  EXPECT_EQ(Ponct->ListBox->GetText(0, 255), ";     as PointVirgule       ");
}

TEST_F(InspectorWindowsTest, AListWhoseGrammarWindowIsGoneShowsNothing) {
  auto* Keys = Insert(new TKeyWordsWindow(&Grammar));
  // The grammar object still exists with its table filled, so the empty list comes from cutting
  // the link to it and not from an empty table.
  ForgetGrammarWindow(&Grammar);
  EXPECT_EQ(Keys->ListBox->Range, 0);
  EXPECT_EQ(Keys->ListBox->GetText(0, 255), "");
  EXPECT_EQ(Keys->ListBox->EditWindow, nullptr);
}

TEST_F(InspectorWindowsTest, TheTreeWindowCollapsesToRootOnRefresh) {
  auto* Tree = Insert(new TSyntaxTreeWindow());
  // The tree is opened fully first, so that the collapsed state seen after the refresh is the
  // refresh's doing.
  Tree->OutlineView->ExpandAll(Tree->OutlineView->GetRoot());
  Tree->OutlineView->Update();
  Grammar.Generate();
  Tree->RefreshTree();
  EXPECT_EQ(Tree->OutlineView->GetNumChildren(Tree->OutlineView->GetRoot()), 2);
  EXPECT_FALSE(Tree->OutlineView->IsExpanded(Tree->OutlineView->GetRoot()));
  EXPECT_EQ(Tree->OutlineView->GetNode(1), nullptr) << "only the Root line shows";
}

// ---- the Debug menu -------------------------------------------------------------------------

TEST_F(InspectorWindowsTest, DebugEntriesMakeOneWindowEachAndRefuseASecond) {
  struct Case {
    void (*Show)();
    uint16_t Find;
    const char* Label;
  } Cases[] = {
      {ShowSyntaxTree, cmFindSyntaxTree, "EXPR Syntax Tree Window"},
      {ShowKeyWords, cmFindKeyWords, "EXPR Key Words Window"},
      {ShowPonctuation, cmFindPonctuation, "EXPR Ponctuation List Window"},
  };
  // The queued steps run only in App->Run below. They may hold C by reference because it refers to
  // an element of Cases, which lives until the test ends.
  for (const auto& C : Cases) {
    Screen->PushCheck([&] { C.Show(); });
    Screen->PushCheck([&] {
      ASSERT_NE(Find(C.Find), nullptr) << C.Label;
      EXPECT_EQ(DeskTop->Current, Find(C.Find)) << "the new window is the active one";
      C.Show();                        // the box below runs inside this call
    });
    // The message box is modal, so this step and the Enter after it are handled while the second
    // Show is still waiting. Enter closes the box and lets that call return before the next case
    // starts.
    Screen->PushCheck([&] {
      std::string Text = ScreenText();
      EXPECT_NE(Text.find(C.Label), std::string::npos) << Text;
      EXPECT_NE(Text.find("already opened"), std::string::npos) << Text;
    });
    Screen->PushKey(kbEnter);
  }
  Screen->PushCheck([&] {
    int Windows = 0;
    // The desktop can hold views that are not windows, so the cast picks out what is counted.
    // Three in all means that the refused calls added nothing.
    DeskTop->ForEach([&](TView* V) { Windows += dynamic_cast<TWindow*>(V) != nullptr; });
    EXPECT_EQ(Windows, 3);
  });
  App->Run();
}

TEST_F(InspectorWindowsTest, DebugEntriesWithoutAGeneratedGrammarSaySo) {
  CompiledWindow = nullptr;
  for (void (*Show)() : {ShowSyntaxTree, ShowKeyWords, ShowPonctuation}) {
    // Show is captured by value, since the loop variable is gone by the time the step runs.
    Screen->PushCheck([Show] { Show(); });
    Screen->PushCheck([&] {
      std::string Text = ScreenText();
      EXPECT_NE(Text.find("A .GRM file has to be opened"), std::string::npos) << Text;
      EXPECT_NE(Text.find("and compiled first"), std::string::npos) << Text;
      EXPECT_NE(Text.find("Error"), std::string::npos) << Text;
    });
    Screen->PushKey(kbEnter);
  }
  // With each error box closed, no window is current: the refused entries left nothing on the
  // desktop.
  Screen->PushCheck([&] { EXPECT_EQ(DeskTop->Current, nullptr); });
  App->Run();
}

}  // namespace
