// A whole application on an 80×25 memory screen for the dialog tests: a test
// scripts keys, clicks and checks, then runs a dialog modally on the desktop.
// Attributes on screen are application palette indices.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "vision/app/application.h"
#include "vision/platform/memory_backend.h"

class TDialog;
class TView;

class DialogFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  MemoryBackend& Screen() { return *screen_; }
  // Runs view modally on the desktop until the script ends it; returns its command.
  uint16_t Run(TView* view);
  // One screen row, or the cells of r, as UTF-8 text (rows joined by newlines).
  std::string Row(int y) const;
  std::string Area(int x, int y, int w, int h) const;
  // Where a view's local point lies on the screen.
  static TPoint At(const TView* view, int x, int y);

 private:
  MemoryBackend* screen_ = nullptr;
  std::unique_ptr<TApplication> app_;
};

// The name of the view in names whose state has sfFocused, or "none".
std::string FocusedName(const std::vector<std::pair<std::string, TView*>>& names);
