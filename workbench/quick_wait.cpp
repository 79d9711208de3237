// The variable read as ESCDELAY is: a plain decimal number within its range, else ignored.
#include "workbench/quick_wait.h"

#include <cstdlib>

#include "inspectors/background_run.h"

std::optional<uint32_t> QuickWaitOf(std::string_view Text) {
  if (Text.empty() || Text.size() > 4) return std::nullopt;
  uint32_t Value = 0;
  for (char C : Text) {
    if (C < '0' || C > '9') return std::nullopt;
    Value = Value * 10 + static_cast<uint32_t>(C - '0');
  }
  if (Value > MaxQuickWaitMs) return std::nullopt;
  return Value;
}

void TakeQuickWaitFromEnvironment() {
  const char* Text = std::getenv(QuickWaitVariable);
  if (Text == nullptr) return;
  if (const std::optional<uint32_t> Ms = QuickWaitOf(Text)) TBackgroundRun::QuickMs = *Ms;
}
