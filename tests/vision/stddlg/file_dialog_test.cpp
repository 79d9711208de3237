// TFileDialog over a fixture directory: the listing, the case-insensitive
// wildcard, moving into a subdirectory and up, choosing a file, the history,
// an invalid directory and Cancel.
#include "vision/stddlg/file_dialog.h"

#include "tests/vision/stddlg/dialog_fixture.h"
#include "vision/dialogs/history_list.h"
#include "vision/stddlg/stddlg_commands.h"
#include "vision/stddlg/wildcard.h"
#include "vision/views/keys.h"

namespace {

// Runs a file dialog over a temporary tree of mixed-case, hidden and nested names. Tests built on
// Submit call Valid directly on a dialog they hold in a unique_ptr, with no event loop. The others
// run it modally through ExecuteDialog, and must queue their keys and checks first because that
// call returns only once the dialog ends. The expected lists depend on the names created in SetUp,
// so a new file or directory there can change several tests.
class FileDialogTest : public DialogFixture {
 protected:
  // The base SetUp comes first because it makes the fixture directory current and starts the
  // application. The five bytes in CALC.GRM are the size the info pane test looks for. Neither sub
  // nor sub/deeper is made with Dir, so File has to create parent directories.
  void SetUp() override {
    DialogFixture::SetUp();
    File("CALC.GRM", "12345");
    File("expr.grm");
    File("Mixed.Grm");
    File("notes.txt");
    File("Makefile");
    File(".hidden.GRM");
    File("sub/INNER.GRM");
    File("sub/deeper/X.GRM");
    Dir("Zeta");
    Dir("alpha");
    Dir(".git");
  }
  // The last argument is the history id, the 1 that HistoryStr(1, 0) reads back. The caller either
  // wraps the raw pointer or passes it to ExecuteDialog.
  TFileDialog* Make(uint16_t options = fdOpenButton | fdOKButton) {
    return new TFileDialog("*.GRM", "Open Grammar File", "Grammar File Name", options, 1);
  }
  // Keeps the list's own order, so comparing the result checks sorting as well as membership.
  static std::vector<std::string> Entries(TFileDialog& dialog) {
    std::vector<std::string> entries;
    for (int i = 0; i < dialog.FileList->Range; ++i) entries.push_back(dialog.FileList->GetText(i, 40));
    return entries;
  }
  // Types a name into the field and asks for the Open command's validity.
  static bool Submit(TFileDialog& dialog, std::string text) {
    // The text is taken by value so that SetData gets the address of a string that is local and
    // can be changed. A false result does not mean nothing happened: for a directory or a wildcard
    // the dialog has already moved or listed again, and only refuses to close.
    dialog.FileName->SetData(&text);
    return dialog.Valid(cmFileOpen);
  }
};

// A final ".*" also matches a name with no extension, so "?ALC.*" takes CALC and "*.*" takes
// noext. That holds for the bare ".*" alone: "*.G*" rejects noext, and "CALC.*" rejects CALCX
// because the text before the dot must still match in full.
TEST(Wildcard, MatchesIgnoringCase) {
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  } cases[] = {
      {"*.GRM", "CALC.GRM", true}, {"*.GRM", "calc.grm", true}, {"*.GRM", "calc.grm.bak", false},
      {"*.GRM", "GRM", false},     {"*", "", true},             {"?ALC.*", "calc.pas", true},
      {"?ALC.*", "CALC", true},    {"a*b*c", "aXXbYYc", true},  {"a*b*c", "aXXbYY", false},
      {"*.*", "noext", true},      {"C*", "calc", true},        {"*.*", "a.b.c", true},
      {"CALC.*", "CALCX", false},  {"*.G*", "noext", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WildcardMatch(c.pattern, c.name), c.match) << c.pattern << " on " << c.name;
  }
  EXPECT_TRUE(IsWild("x/*.GRM"));
  EXPECT_FALSE(IsWild("CALC.GRM"));
}

TEST_F(FileDialogTest, ListsMatchingFilesThenDirectoriesThenUp) {
  std::unique_ptr<TFileDialog> dialog(Make());
  EXPECT_EQ(dialog->Directory, Root() + "/");
  EXPECT_EQ(dialog->FileName->Data, "*.GRM");
  // Sorting ignores case within each group: in byte order Mixed.Grm would precede expr.grm, and
  // Zeta/ would precede alpha/. Directories appear whatever the wildcard, while the names starting
  // with a dot are left out.
  EXPECT_EQ(Entries(*dialog),
            (std::vector<std::string>{"CALC.GRM", "expr.grm", "Mixed.Grm", "alpha/", "sub/", "Zeta/", "../"}));
  EXPECT_EQ(dialog->InfoPane->Path, Root() + "/*.GRM");
}

TEST_F(FileDialogTest, MovesIntoASubdirectoryAndUp) {
  std::unique_ptr<TFileDialog> dialog(Make());
  // A plain directory name keeps the current wildcard, which then goes back into the name field.
  EXPECT_FALSE(Submit(*dialog, "sub"));
  EXPECT_EQ(dialog->Directory, Root() + "/sub/");
  EXPECT_EQ(Entries(*dialog), (std::vector<std::string>{"INNER.GRM", "deeper/", "../"}));
  EXPECT_EQ(dialog->FileName->Data, "*.GRM");

  // Relative paths start from the dialog's Directory, not from the fixture root: deeper exists
  // only under sub.
  EXPECT_FALSE(Submit(*dialog, "deeper/*.*"));  // a path with a wildcard
  EXPECT_EQ(dialog->Directory, Root() + "/sub/deeper/");
  EXPECT_EQ(dialog->WildCard, "*.*");
  EXPECT_EQ(Entries(*dialog), (std::vector<std::string>{"X.GRM", "../"}));

  EXPECT_FALSE(Submit(*dialog, "../../*.txt"));
  EXPECT_EQ(dialog->Directory, Root() + "/");
  EXPECT_EQ(Entries(*dialog), (std::vector<std::string>{"notes.txt", "alpha/", "sub/", "Zeta/", "../"}));

  EXPECT_FALSE(Submit(*dialog, "*.*"));  // every file, with an extension or without
  EXPECT_EQ(Entries(*dialog), (std::vector<std::string>{"CALC.GRM", "expr.grm", "Makefile", "Mixed.Grm",
                                                         "notes.txt", "alpha/", "sub/", "Zeta/", "../"}));

  EXPECT_FALSE(Submit(*dialog, ".*"));  // a wildcard that asks for hidden names shows them
  EXPECT_EQ(Entries(*dialog)[0], ".hidden.GRM");
}

TEST_F(FileDialogTest, TypingInTheListJumpsToAName) {
  std::unique_ptr<TFileDialog> dialog(Make());
  TFileList& list = *dialog->FileList;
  // Sends the key straight to the list, without the dialog, and returns the text of the entry then
  // focused.
  const auto type = [&](uint16_t key) {
    TEvent event = MakeKeyEvent(key);
    list.HandleEvent(event);
    return list.GetText(list.Focused, 40);
  };
  EXPECT_EQ(type('m'), "Mixed.Grm");
  EXPECT_EQ(type('q'), "Mixed.Grm");  // no name begins "mq": the letter is dropped
  // Removes the "m", as the "q" was never added. Had it been kept, the search would now be "m" and
  // the next key would look for "ms".
  EXPECT_EQ(type(kbBack), "Mixed.Grm");
  EXPECT_EQ(type('S'), "sub/");      // "s" after the Backspace emptied the search
  EXPECT_EQ(type(kbHome), "CALC.GRM");
  EXPECT_EQ(type('z'), "Zeta/");      // moving the focus started a new search
  EXPECT_EQ(type('e'), "Zeta/");      // "ze", not "e"
  EXPECT_EQ(type(kbBack), "Zeta/");
  EXPECT_EQ(type('x'), "Zeta/");      // "zx" matches nothing
}

TEST_F(FileDialogTest, ChoosingAFileGivesItsFullPath) {
  std::unique_ptr<TFileDialog> dialog(Make());
  struct Case {
    std::string typed;
    std::string full;
  } cases[] = {
      {"expr.grm", Root() + "/expr.grm"},
      {"  CALC.GRM ", Root() + "/CALC.GRM"},
      {"CALC", Root() + "/CALC.GRM"},          // the wildcard's extension
      {"NEW.GRM", Root() + "/NEW.GRM"},        // need not exist (Save as)
      {"sub/INNER.GRM", Root() + "/sub/INNER.GRM"},
      {Root() + "/sub/../expr.grm", Root() + "/expr.grm"},
      {"a name;with $(shell).GRM", Root() + "/a name;with $(shell).GRM"},
  };
  // One dialog serves all the cases, so choosing sub/INNER.GRM must leave Directory at the root:
  // the last name is still resolved there. That name also shows that spaces, semicolons and shell
  // characters are taken literally.
  for (const Case& c : cases) {
    EXPECT_TRUE(Submit(*dialog, c.typed)) << c.typed;
    std::string name;
    dialog->GetFileName(name);
    EXPECT_EQ(name, c.full) << c.typed;
  }
}

TEST_F(FileDialogTest, RunChoosesFromTheListAndRecordsHistory) {
  // The string works both ways: it fills the name field at the start and holds the chosen name at
  // the end. It receives the bare name, where GetFileName gives the full path.
  std::string data = "*.GRM";
  Script().PushKey(kbTab);   // to the file list
  Script().PushKey(kbDown);  // expr.grm
  ExpectOnScreen("expr.grm");
  Script().PushKey(kbEnter);
  const uint16_t result = app_->ExecuteDialog(Make(), &data);
  EXPECT_EQ(result, cmFileOpen);
  EXPECT_EQ(data, "expr.grm");
  EXPECT_EQ(HistoryStr(1, 0), "expr.grm");
  EXPECT_EQ(Script().FallbacksSent(), 0);
}

TEST_F(FileDialogTest, TabIntoTheListShowsItsEntryAndEnterOpensIt) {
  std::string data = "*.GRM";
  Script().PushKey(kbTab);   // to the file list, focused on CALC.GRM
  Script().PushCheck([this] {
    // The field is drawn on the row just below its label, hence the Y + 1.
    const std::string field = driver_.Row(driver_.Find("Grammar File Name").Y + 1);
    EXPECT_NE(field.find("CALC.GRM"), std::string::npos) << field;
  });
  Script().PushKey(kbEnter);
  EXPECT_EQ(app_->ExecuteDialog(Make(), &data), cmFileOpen);
  EXPECT_EQ(data, "CALC.GRM");
  EXPECT_EQ(Script().FallbacksSent(), 0);
}

TEST_F(FileDialogTest, RunEntersADirectoryFromTheList) {
  std::string data;
  // Kept in a variable so the queued check can read Directory while the dialog is still running.
  TFileDialog* dialog = Make();
  Script().PushKey(kbTab);
  Script().PushKey(kbEnd);   // ..
  Script().PushKey(kbUp);    // Zeta/
  Script().PushKey(kbUp);    // sub/
  ExpectOnScreen("sub/*.GRM");  // the name field follows the list
  // Enter on a directory lists it and leaves the dialog open, so Esc is needed later to end the
  // run.
  Script().PushKey(kbEnter);
  Script().PushCheck([&] { EXPECT_EQ(dialog->Directory, Root() + "/sub/"); });
  ExpectOnScreen("INNER.GRM");
  Script().PushKey(kbEsc);
  EXPECT_EQ(app_->ExecuteDialog(dialog, &data), cmCancel);
  EXPECT_EQ(Script().FallbacksSent(), 0);
}

TEST_F(FileDialogTest, InfoPaneShowsTheFocusedEntry) {
  Script().PushCheck([this] {  // the name field, under its label, starts as the wildcard
    const std::string field = driver_.Row(driver_.Find("Grammar File Name").Y + 1);
    EXPECT_NE(field.find("*.GRM"), std::string::npos) << field;
  });
  Script().PushKey(kbTab);
  ExpectOnScreen(Root() + "/*.GRM");
  Script().PushCheck([this] {
    const TPoint at = driver_.Find("CALC.GRM ");
    // A failed ASSERT returns from this lambda only, so the script still reaches Esc and the
    // dialog closes.
    ASSERT_GE(at.X, 0);
    // The pane shows the path with its wildcard on one row and the focused entry on the next.
    const std::string row = driver_.Row(driver_.Find(Root() + "/*.GRM").Y + 1);
    EXPECT_NE(row.find("CALC.GRM"), std::string::npos) << row;
    EXPECT_NE(row.find("5  "), std::string::npos) << row;  // its size, then the date
  });
  Script().PushKey(kbEsc);
  app_->ExecuteDialog(Make(), nullptr);
}

TEST_F(FileDialogTest, InvalidDirectoryGetsAnErrorBox) {
  std::string data;
  Script().PushText("nodir/x.GRM");
  Script().PushKey(kbEnter);
  ExpectOnScreen("Invalid drive or directory.");
  // This Enter goes to the error box, which is modal over the dialog. The checks after it show
  // that the box has gone and the dialog is still open with its title.
  Script().PushKey(kbEnter);  // OK in the box
  ExpectOnScreen("Invalid drive or directory.", false);
  ExpectOnScreen("Open Grammar File");
  Script().PushKey(kbEsc);
  EXPECT_EQ(app_->ExecuteDialog(Make(), &data), cmCancel);
  EXPECT_EQ(Script().FallbacksSent(), 0);
}

TEST_F(FileDialogTest, ButtonsOfTheOptionsAndCancelAlways) {
  std::string data;
  ExpectOnScreen("Replace");
  ExpectOnScreen("Clear");
  ExpectOnScreen("Help");
  ExpectOnScreen("Cancel");
  Script().PushCheck([this] {
    int buttons = 0;  // counted by their shadows
    // A row adds at most one however many shadows it holds, so the count works only while the
    // buttons are stacked one above another. Three come from the options and the fourth is Cancel.
    for (int y = 0; y < 25; ++y) buttons += driver_.Row(y).find("▀▀▀▀▀▀▀▀▀") != std::string::npos;
    EXPECT_EQ(buttons, 4);
  });
  Script().PushKey(kbEsc);
  app_->ExecuteDialog(Make(fdReplaceButton | fdClearButton | fdHelpButton), &data);
}

}  // namespace
