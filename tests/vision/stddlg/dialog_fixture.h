// A fixture directory for the dialog tests, made current for the test's
// length, and an application on the memory screen to run the dialogs in.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "tests/support/app_driver.h"
#include "tests/support/test_files.h"
#include "vision/app/application.h"
#include "vision/dialogs/history_list.h"
#include "vision/platform/code_page_437.h"

class DialogFixture : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = std::filesystem::current_path();
    std::filesystem::current_path(root_);
    ClearHistory();
    app_ = driver_.Start<TApplication>();
  }
  void TearDown() override {
    app_.reset();
    std::filesystem::current_path(saved_);
  }

  void File(const std::string& name, const std::string& text = "") const {
    WriteFileText(root_ / name, text);
  }
  void Dir(const std::string& name) const { std::filesystem::create_directories(root_ / name); }
  std::string Root() const { return root_.string(); }

  MemoryBackend& Script() { return driver_.Script(); }
  // The screen shows utf8 somewhere, checked when the script reaches this point.
  void ExpectOnScreen(const std::string& utf8, bool shown = true) {
    Script().PushCheck([this, utf8, shown] {
      EXPECT_EQ(driver_.Find(utf8).X >= 0, shown) << "'" << utf8 << "'\n" << driver_.Text();
    });
  }

  AppDriver driver_{80, 25};
  std::unique_ptr<TApplication> app_;
  TempDir temp_{"dlg"};
  std::filesystem::path root_ = temp_.Path();
  std::filesystem::path saved_;
};
