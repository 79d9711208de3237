// Find, replace and search again through the editor dialog hook, with the prompts.
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "vision/views/keys.h"

namespace {

// Runs searches with the dialogs answered by the script in TEditorScreen. A test fills
// Dialogs.Find or Dialogs.Replace, queues the answers, starts the command by key or by number,
// then compares the buffer, the selection and the dialogs asked. The search strings and flags are
// globals that outlive an editor, so they are reset around each test.
class EditorSearch : public ::testing::Test {
protected:
  void SetUp() override {
    FindStr.clear();
    ReplaceStr.clear();
    EditorFlags = efBackupFiles | efPromptOnReplace;
  }
  // The same reset leaves known values for tests outside this class.
  void TearDown() override { SetUp(); }
};

std::vector<int> DialogsAsked(const TScriptedDialogs& d) {
  std::vector<int> ids;
  for (const TAsked& a : d.Asked) ids.push_back(a.Dialog);
  return ids;
}

TEST_F(EditorSearch, FindSelectsAndSearchAgainMovesOn) {
  TEditorScreen s;
  ASSERT_TRUE(s.Editor().SetText("begin x; Begin y; begin"));
  s.Dialogs.Find = {"begin", efCaseSensitive};
  s.Dialogs.Answers = {cmOK};
  s.Key(kbCtrlQ); s.Type("f");
  EXPECT_EQ(s.Editor().SelStart, 0);
  EXPECT_EQ(s.Editor().SelEnd, 5);
  // The match at 0 is followed by "Begin" at 9, which the case-sensitive search skips, so the next
  // one is at 18.
  s.Key(kbCtrlL);
  EXPECT_EQ(s.Editor().SelStart, 18);
  s.Key(kbCtrlL);                                    // nothing further
  EXPECT_EQ(DialogsAsked(s.Dialogs), (std::vector<int>{edFind, edSearchFailed}));
  EXPECT_EQ(s.Editor().SelStart, 18);
}

TEST_F(EditorSearch, CancelledFindDoesNothing) {
  TEditorScreen s;
  ASSERT_TRUE(s.Editor().SetText("abc"));
  s.Dialogs.Find = {"b", 0};
  s.Command(cmFind);                                 // the script answers cmCancel
  EXPECT_FALSE(s.Editor().HasSelection());
  // The script did write "b" into the dialog record, but a cancelled dialog must not store it.
  EXPECT_EQ(FindStr, "");
}

TEST_F(EditorSearch, ReplaceAskedAtEachMatch) {
  TEditorScreen s;
  ASSERT_TRUE(s.Editor().SetText("a1 a2 a3 a4"));
  s.Dialogs.Replace = {"a", "bb", efPromptOnReplace | efReplaceAll};
  // The first answer accepts the dialog; the others go to a1, a2, a3 and a4. Cancel at a4 stops
  // there and keeps the replacements already made.
  s.Dialogs.Answers = {cmOK, cmYes, cmNo, cmYes, cmCancel};
  s.Key(kbCtrlQ); s.Type("a");
  EXPECT_EQ(s.Editor().Text(), "bb1 a2 bb3 a4");
  EXPECT_EQ(DialogsAsked(s.Dialogs),
            (std::vector<int>{edReplace, edReplacePrompt, edReplacePrompt, edReplacePrompt, edReplacePrompt}));
  s.Key(kbAltBack);                                  // replace all is one undo step
  EXPECT_EQ(s.Editor().Text(), "a1 a2 a3 a4");
}

TEST_F(EditorSearch, ReplaceAllWithoutPromptAndWholeWords) {
  TEditorScreen s;
  ASSERT_TRUE(s.Editor().SetText("if x then if_y else IF"));
  // "IF" matches because efCaseSensitive is absent; "if_y" does not, as the underscore counts as
  // part of the word.
  s.Dialogs.Replace = {"if", "when", efReplaceAll | efWholeWordsOnly};
  s.Dialogs.Answers = {cmOK};
  s.Command(cmReplace);
  EXPECT_EQ(s.Editor().Text(), "when x then if_y else when");
  EXPECT_EQ(DialogsAsked(s.Dialogs), (std::vector<int>{edReplace}));
}

TEST_F(EditorSearch, ReplaceOnceAndNothingFound) {
  TEditorScreen s;
  ASSERT_TRUE(s.Editor().SetText("x y x"));
  // Without efReplaceAll only the first "x" changes.
  s.Dialogs.Replace = {"x", "z", 0};
  s.Dialogs.Answers = {cmOK};
  s.Command(cmReplace);
  EXPECT_EQ(s.Editor().Text(), "z y x");
  s.Dialogs.Replace = {"q", "z", efReplaceAll};
  s.Dialogs.Answers = {cmOK};
  s.Command(cmReplace);
  EXPECT_EQ(s.Dialogs.Asked.back().Dialog, edSearchFailed);
}

}  // namespace
