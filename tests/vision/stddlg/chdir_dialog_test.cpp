// TChDirDialog over a fixture directory: the tree, Chdir and Revert, OK
// changing the process's directory, and an invalid name.
#include "vision/stddlg/chdir_dialog.h"

#include "dos/current_dir.h"
#include "tests/vision/stddlg/dialog_fixture.h"
#include "vision/stddlg/stddlg_commands.h"
#include "vision/views/keys.h"

namespace {

class ChDirDialogTest : public DialogFixture {
 protected:
  // The base SetUp has to come first, because it provides the root the entries are made under.
  // .cache and file.txt are there to be left out of the tree. The process moves into work because
  // a new dialog starts from the current directory.
  void SetUp() override {
    DialogFixture::SetUp();
    Dir("work/beta");
    Dir("work/Alpha");
    Dir("work/.cache");
    File("work/file.txt");
    std::filesystem::current_path(root_ / "work");
  }
  // The list holds its text in code page 437. Converting to UTF-8 lets the tests compare with
  // literals, but each line-drawing glyph then takes three bytes in lengths and offsets.
  static std::vector<std::string> Rows(TChDirDialog& dialog) {
    std::vector<std::string> rows;
    for (int i = 0; i < dialog.DirList->Range; ++i) rows.push_back(Cp437ToUtf8(dialog.DirList->GetText(i, 80)));
    return rows;
  }
  // Hands the command straight to the dialog without running it modally, so a test can look at its
  // state between two commands.
  static void Command(TChDirDialog& dialog, uint16_t command) {
    TEvent event = MakeCommandEvent(command);
    dialog.HandleEvent(event);
  }
};

TEST_F(ChDirDialogTest, TreeIsThePathThenTheSubdirectories) {
  std::unique_ptr<TChDirDialog> dialog(new TChDirDialog(cdNormal, 1));
  const std::vector<std::string> rows = Rows(*dialog);
  // For a root of /tmp/x the parts are "/", "tmp" and "x", so depth is 3. The tree then has 3 rows
  // for the root's path, one for work and two for its subdirectories.
  const int depth = static_cast<int>(std::distance(root_.begin(), root_.end()));  // "/" counts too
  ASSERT_EQ(static_cast<int>(rows.size()), depth + 1 + 2);
  EXPECT_EQ(rows[0], "/");
  // Each directory on the path opens a branch where the next row's line begins.
  for (int level = 1; level < depth; ++level) {
    const std::string& row = rows[static_cast<std::size_t>(level)];
    // Each level is indented two columns more than its parent: none at level 1, two at level 2.
    EXPECT_EQ(row.substr(0, static_cast<std::size_t>(2 * (level - 1))),
              std::string(static_cast<std::size_t>(2 * (level - 1)), ' '));
    // Nine bytes are the three glyphs └─┬ at three bytes each.
    EXPECT_EQ(row.substr(static_cast<std::size_t>(2 * (level - 1)), 9), "└─┬") << row;
  }
  const std::string indent(static_cast<std::size_t>(2 * (depth - 1)), ' ');
  EXPECT_EQ(rows[static_cast<std::size_t>(depth)], indent + "└─┬work");
  EXPECT_EQ(rows[static_cast<std::size_t>(depth) + 1], indent + "  ├──Alpha");
  EXPECT_EQ(rows[static_cast<std::size_t>(depth) + 2], indent + "  └──beta");
  // Rows count from 0 and the root's path fills 0 to depth - 1, so the row of work, the current
  // directory, is number depth.
  EXPECT_EQ(dialog->DirList->Focused, depth);
  EXPECT_EQ(dialog->DirInput->Data, Root() + "/work");
}

TEST_F(ChDirDialogTest, ChdirMovesTheTreeAndRevertReturns) {
  std::unique_ptr<TChDirDialog> dialog(new TChDirDialog(cdNormal, 1));
  dialog->DirList->FocusItemNum(dialog->DirList->Range - 1);  // beta
  Command(*dialog, cmChDir);
  EXPECT_EQ(dialog->DirInput->Data, Root() + "/work/beta");
  EXPECT_EQ(dialog->DirList->Dir, Root() + "/work/beta");
  EXPECT_EQ(GetDir(), Root() + "/work");  // only OK changes the directory
  const std::vector<std::string> rows = Rows(*dialog);
  // 13 bytes are three glyphs of three bytes plus the four letters of beta. The branch ends in ─
  // instead of ┬ because nothing hangs below it.
  EXPECT_EQ(rows.back().substr(rows.back().size() - 13), "└──beta");  // no subdirectories

  dialog->DirList->FocusItemNum(0);
  Command(*dialog, cmChDir);
  EXPECT_EQ(dialog->DirInput->Data, "/");
  // Revert goes back to the process's directory, not to the previous choice: the last move was
  // from beta to "/", yet the result is work.
  Command(*dialog, cmRevert);
  EXPECT_EQ(dialog->DirInput->Data, Root() + "/work");
  EXPECT_EQ(dialog->DirList->Dir, Root() + "/work");
}

TEST_F(ChDirDialogTest, OkChangesTheCurrentDirectory) {
  // The field starts with the full path of work, so typing at its end makes the name work/Alpha.
  Script().PushKey(kbEnd);        // the name field's end
  Script().PushText("/Alpha");
  Script().PushKey(kbEnter);      // OK is the default button
  EXPECT_EQ(app_->ExecuteDialog(new TChDirDialog(cdNormal, 1), nullptr), cmOK);
  EXPECT_EQ(GetDir(), Root() + "/work/Alpha");
  // No fallback event was needed, so it was the script's Enter that closed the dialog and not the
  // backend's own cmQuit.
  EXPECT_EQ(Script().FallbacksSent(), 0);
}

TEST_F(ChDirDialogTest, RelativeAndHomeNames) {
  setenv("HOME", (Root() + "/work/beta").c_str(), 1);
  struct Case {
    const char* typed;
    std::string reached;
  } cases[] = {{"Alpha/", Root() + "/work/Alpha"}, {"..", Root() + "/work"}, {"~", Root() + "/work/beta"}};
  // The order of the cases matters. Valid(cmOK) really changes the directory, and the next name is
  // resolved from there: "Alpha/" leads from work to work/Alpha, and ".." leads back to work. "~"
  // takes the HOME set above.
  for (const Case& c : cases) {
    std::unique_ptr<TChDirDialog> dialog(new TChDirDialog(cdNormal, 1));
    std::string typed = c.typed;
    dialog->DirInput->SetData(&typed);
    EXPECT_TRUE(dialog->Valid(cmOK)) << c.typed;
    EXPECT_EQ(GetDir(), c.reached) << c.typed;
  }
}

TEST_F(ChDirDialogTest, InvalidNameGetsTheErrorBoxAndStays) {
  Script().PushKey(kbEnd);
  Script().PushText("/nowhere");
  Script().PushKey(kbEnter);
  // Stated before the dialog runs, so it is checked when the script reaches it: after the Enter
  // that brings up the box and before the one that closes it.
  ExpectOnScreen("Invalid directory.");
  Script().PushKey(kbEnter);  // OK in the box
  // Closing the box must leave the dialog open for another try. The Esc that follows is what ends
  // it, hence cmCancel and an unchanged directory.
  ExpectOnScreen("Change Directory");
  Script().PushKey(kbEsc);
  EXPECT_EQ(app_->ExecuteDialog(new TChDirDialog(cdNormal, 1), nullptr), cmCancel);
  EXPECT_EQ(GetDir(), Root() + "/work");
  EXPECT_EQ(Script().FallbacksSent(), 0);
}

TEST_F(ChDirDialogTest, HelpButtonOnlyWithItsOption) {
  // With false the text must be absent. The three expectations up to the first Esc belong to the
  // dialog without the option, the one after it to the second dialog.
  ExpectOnScreen("Help", false);
  ExpectOnScreen("Chdir");
  ExpectOnScreen("Revert");
  Script().PushKey(kbEsc);
  app_->ExecuteDialog(new TChDirDialog(cdNormal, 1), nullptr);
  ExpectOnScreen("Help");
  Script().PushKey(kbEsc);
  app_->ExecuteDialog(new TChDirDialog(cdHelpButton, 1), nullptr);
}

}  // namespace
