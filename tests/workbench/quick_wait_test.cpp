// VELDOR_QUICK_WAIT: a decimal number of milliseconds up to the bound, or nothing taken.
#include "workbench/quick_wait.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "inspectors/background_run.h"

namespace {

TEST(QuickWait, ADecimalNumberWithinTheBoundIsTakenAndAnythingElseIsNot) {
  const struct {
    const char* Text;
    std::optional<uint32_t> Ms;
  } Cases[] = {
      {"0", 0u},     {"50", 50u},     {"0050", 50u},    {"1000", 1000u},  {"1001", std::nullopt},
      {"", std::nullopt},  {"-1", std::nullopt}, {"10ms", std::nullopt}, {" 5", std::nullopt},
      {"99999", std::nullopt}, {"4294967346", std::nullopt},
  };
  for (const auto& Case : Cases) EXPECT_EQ(QuickWaitOf(Case.Text), Case.Ms) << '"' << Case.Text << '"';
}

TEST(QuickWait, TheEnvironmentSetsTheAnalysesWaitOnlyWhenValid) {
  const uint32_t AsBuilt = TBackgroundRun::QuickMs;
  ::setenv(QuickWaitVariable, "0", 1);
  TakeQuickWaitFromEnvironment();
  EXPECT_EQ(TBackgroundRun::QuickMs, 0u);
  ::setenv(QuickWaitVariable, "soon", 1);
  TakeQuickWaitFromEnvironment();
  EXPECT_EQ(TBackgroundRun::QuickMs, 0u) << "an invalid value changes nothing";
  ::unsetenv(QuickWaitVariable);
  TBackgroundRun::QuickMs = AsBuilt;
  TakeQuickWaitFromEnvironment();
  EXPECT_EQ(TBackgroundRun::QuickMs, AsBuilt) << "unset: the built-in wait";
}

}  // namespace
