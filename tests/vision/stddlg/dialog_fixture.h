// A fixture directory for the dialog tests, made current for the test's
// length, and an application on the memory screen to run the dialogs in.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "tests/support/app_driver.h"
#include "vision/app/application.h"
#include "vision/dialogs/history_list.h"
#include "vision/platform/code_page_437.h"

class DialogFixture : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "veldor-dlg-XXXXXX").string();
    root_ = std::filesystem::canonical(mkdtemp(pattern.data()));
    saved_ = std::filesystem::current_path();
    std::filesystem::current_path(root_);
    ClearHistory();
    app_ = driver_.Start<TApplication>();
  }
  void TearDown() override {
    app_.reset();
    std::filesystem::current_path(saved_);
    std::filesystem::remove_all(root_);
  }

  void File(const std::string& name, const std::string& text = "") const {
    const std::filesystem::path path = root_ / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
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
  std::filesystem::path root_;
  std::filesystem::path saved_;
};
