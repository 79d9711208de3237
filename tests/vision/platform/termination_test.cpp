// Termination: SIGTERM and SIGHUP only raise the flag and wake the self-pipe; the
// emergency actions run newest first, once, and survive a throwing neighbour.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>

#include <stdexcept>
#include <vector>

#include "vision/platform/termination.h"

namespace {

bool PipeReadable() {
  pollfd p{TerminationFd(), POLLIN, 0};
  return poll(&p, 1, 0) == 1 && (p.revents & POLLIN) != 0;
}

TEST(TerminationTest, SignalsSetTheFlagAndWakeThePipe) {
  InstallTerminationHandlers();
  InstallTerminationHandlers();  // a second call changes nothing
  ASSERT_GE(TerminationFd(), 0);
  for (int sig : {SIGTERM, SIGHUP}) {
    ClearTerminationRequest();
    EXPECT_FALSE(TerminationRequested());
    EXPECT_FALSE(PipeReadable());
    raise(sig);
    EXPECT_TRUE(TerminationRequested()) << sig;
    EXPECT_TRUE(PipeReadable()) << sig;
  }
  ClearTerminationRequest();
  EXPECT_FALSE(PipeReadable());
}

TEST(TerminationTest, EmergencyActionsRunNewestFirstAndOnce) {
  std::vector<int> ran;
  AddEmergencyAction([&ran] { ran.push_back(1); });
  const int removed = AddEmergencyAction([&ran] { ran.push_back(2); });
  AddEmergencyAction([] { throw std::runtime_error("disk full"); });
  AddEmergencyAction([&ran] { ran.push_back(4); });
  RemoveEmergencyAction(removed);
  RunEmergencyActions();
  EXPECT_EQ(ran, (std::vector<int>{4, 1}));
  RunEmergencyActions();
  EXPECT_EQ(ran.size(), 2u);
}

}  // namespace
