// VELDOR_QUICK_WAIT: how long, in milliseconds, the workbench waits for a Check or
// First/Follow answer before the keys go on and the window says the run is going.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

inline constexpr const char* QuickWaitVariable = "VELDOR_QUICK_WAIT";
inline constexpr uint32_t MaxQuickWaitMs = 1000;

// The wait the variable's text asks for: digits alone, 0 to MaxQuickWaitMs; none otherwise.
std::optional<uint32_t> QuickWaitOf(std::string_view Text);
// Sets the analyses' quick wait from the environment, where the variable is set and valid.
void TakeQuickWaitFromEnvironment();
