// TStopToken: how the caller of a long analysis asks it to stop early, from another thread.
// The analysis looks at it at coarse points (between its phases, once a round of its long
// loops) and, once it is set, ends with TAnalysisEnd::Stopped, what it found so far dropped.
#pragma once

#include <atomic>
#include <cstdint>

class TStopToken {
public:
  TStopToken() = default;              // never stops
  explicit TStopToken(const std::atomic<bool>& AFlag) : Flag(&AFlag) {}

  // Whether the caller has asked the analysis to stop.
  bool Stopped() const noexcept { return Flag != nullptr && Flag->load(std::memory_order_relaxed); }

private:
  const std::atomic<bool>* Flag = nullptr;
};

// How a stoppable analysis ended.
enum class TAnalysisEnd : uint8_t {
  Done,                                // its whole result is there
  NoMemory,                            // memory failed: no result
  Stopped,                             // its token asked it to stop: no result
};
