// TIndexedScreenTest: an application on an 80 by 25 memory screen whose palette is the
// identity, so snapshots of the new inspector windows show the palette entry of each cell.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "tests/support/screen_dump.h"
#include "vision/app/application.h"
#include "vision/platform/memory_backend.h"

class TIndexedScreenTest : public ::testing::Test {
protected:
  class TIndexedApp : public TApplication {
  public:
    using TApplication::TApplication;
    const TPalette* GetPalette() const override { return &IdentityAppPalette(); }
  };

  void SetUp() override {
    auto Memory = std::make_unique<MemoryBackend>(80, 25);
    Screen = Memory.get();
    App = std::make_unique<TIndexedApp>(std::move(Memory));
    App->InitViews();
  }
  void TearDown() override { App.reset(); }
  void Run() { App->Run(); }

  MemoryBackend* Screen = nullptr;
  std::unique_ptr<TApplication> App;
};
