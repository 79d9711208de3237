// The whole workbench on the memory screen, run in a directory of its own: a script of
// events and checks, then Run; checks read the screen and the application's state.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "inspectors/background_run.h"
#include "inspectors/try_window.h"
#include "tests/support/expr_grammar.h"
#include "tests/support/test_files.h"
#include "vision/platform/memory_backend.h"
#include "workbench/grammar_app.h"

class TFirstFollowWindow;
class TGrammarEditWindow;
class TMessagesWindow;
struct TSourcePos;

// The windows beside the grammars, when open; nullptr otherwise.
TMessagesWindow* Messages();
TFirstFollowWindow* FirstFollow();
// Line and column of Window's cursor, from 1.
TSourcePos CursorOf(TGrammarEditWindow* Window);

class WorkbenchTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // A new application on a Width by Height screen; SetUp makes one of 80 by 25.
  void MakeApp(int Width = 80, int Height = 25);
  TGrammarApp& App();

  void Check(std::function<void()> Action) { Screen->PushCheck(std::move(Action)); }
  void Key(uint16_t KeyCode) { Screen->PushKey(KeyCode); }
  void Command(uint16_t Command) { Screen->PushCommand(Command); }
  void Run() { App().Run(); }

  std::string ScreenText() const;                  // every row, one line each
  bool Shows(const std::string& Text) const { return ScreenText().find(Text) != std::string::npos; }
  std::string Row(int Y) const { return Screen->RowText(Y); }

  // A file in the test's directory; its full path.
  std::string WriteFile(const std::string& Name, const std::string& Text) const;
  std::string ReadFile(const std::string& Name) const;
  // The desktop's current window when it is a grammar window, else nullptr.
  static TGrammarEditWindow* Current();
  // Opens Name of the test's directory in a grammar window, as Open does (inside a check).
  TGrammarEditWindow* OpenGrammar(const std::string& Name);
  // Generates the active window and waits out "Done." with a key (inside a script).
  void GenerateAndConfirm();
  // Writes Name with Text, then scripts its opening and its generation; the window is in
  // Generated once the script has opened it.
  void OpenAndGenerate(const std::string& Name, const std::string& Text);

  const uint32_t QuickMsAsBuilt = TBackgroundRun::QuickMs;
  const double QuickRunMsAsBuilt = TTryWindow::QuickRunMs;
  std::unique_ptr<TempDir> Temp;
  std::filesystem::path Dir;
  std::filesystem::path OldDir;
  MemoryBackend* Screen = nullptr;
  std::unique_ptr<TGrammarApp> Application_;
  TGrammarEditWindow* Generated = nullptr;         // set by OpenAndGenerate's script
};
