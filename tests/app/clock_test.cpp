// The simulated desktop's clock and timer on their own: ticks one at a time while idling, folded
// into one while the thread is busy, restarted by a new interval, gone once stopped.
#include "app/sim/clock.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using sim::Clock;

// The ticks that come while idling until `until`, at their times.
std::vector<long long> IdleUntil(Clock& clock, long long until) {
  std::vector<long long> ticks;
  while (clock.TickDueBy(until)) ticks.push_back(clock.Now());
  clock.MoveTo(until);
  return ticks;
}

TEST(Clock, IdlingTicksOneAtATimeAtEachInterval) {
  Clock clock;
  EXPECT_TRUE(IdleUntil(clock, 5000).empty()) << "no timer before an interval is written";
  clock.SetInterval(1000);
  EXPECT_EQ(IdleUntil(clock, 8500), (std::vector<long long>{6000, 7000, 8000}));
  EXPECT_EQ(clock.Now(), 8500);
  EXPECT_EQ(IdleUntil(clock, 9000), (std::vector<long long>{9000}));
}

TEST(Clock, ABusyThreadFoldsTheTicksItMissesIntoOneThatWaits) {
  Clock clock;
  clock.SetInterval(1000);
  clock.Stall(4500);
  EXPECT_TRUE(clock.TakeWaitingTick());
  EXPECT_FALSE(clock.TakeWaitingTick()) << "however many were missed, one tick waits";
  EXPECT_EQ(IdleUntil(clock, 6000), (std::vector<long long>{5000, 6000}))
      << "the countdown keeps its phase";
}

TEST(Clock, ANewIntervalRestartsTheCountdownAndDropsTheWaitingTick) {
  Clock clock;
  clock.SetInterval(1000);
  clock.Stall(1500);
  clock.SetInterval(1000);
  EXPECT_TRUE(clock.TakeWaitingTick()) << "the same interval changes nothing";
  clock.Stall(1000);
  clock.SetInterval(300);
  EXPECT_FALSE(clock.TakeWaitingTick());
  EXPECT_EQ(IdleUntil(clock, 3200), (std::vector<long long>{2800, 3100}));
  clock.SetInterval(-5);
  EXPECT_EQ(clock.Interval(), 0);
  EXPECT_TRUE(IdleUntil(clock, 9000).empty()) << "a negative interval stops the timer";
}

TEST(Clock, AStoppedTimerNeverTicksAgain) {
  Clock clock;
  clock.SetInterval(1000);
  clock.Stall(1500);
  clock.StopTimer();
  EXPECT_FALSE(clock.TakeWaitingTick());
  EXPECT_TRUE(IdleUntil(clock, 9000).empty());
  EXPECT_FALSE(clock.TimerRunning());
  EXPECT_EQ(clock.Interval(), 1000);
}

TEST(Clock, DoesNotRunBackwards) {
  Clock clock;
  clock.Stall(100);
  EXPECT_THROW(clock.Stall(-1), std::invalid_argument);
  EXPECT_THROW(clock.After(-1), std::invalid_argument);
  EXPECT_EQ(clock.Now(), 100);
  clock.MoveTo(50);
  EXPECT_EQ(clock.Now(), 100);
}

}  // namespace
