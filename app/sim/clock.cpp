#include "app/sim/clock.h"

#include <algorithm>
#include <stdexcept>

namespace sim {

long long Clock::After(long long milliseconds) const {
  if (milliseconds < 0) throw std::invalid_argument("the clock does not run backwards");
  return now_ + milliseconds;
}

void Clock::SetInterval(int milliseconds) {
  const int interval = std::max(milliseconds, 0);
  if (interval == interval_) return;
  interval_ = interval;
  tick_waiting_ = false;
  next_tick_ = now_ + interval;
}

void Clock::StopTimer() {
  stopped_ = true;
  tick_waiting_ = false;
}

bool Clock::TickDueBy(long long until) {
  if (!TimerRunning() || next_tick_ > until) return false;
  now_ = std::max(now_, next_tick_);
  next_tick_ += interval_;
  return true;
}

void Clock::MoveTo(long long until) {
  now_ = std::max(now_, until);
}

void Clock::Stall(long long milliseconds) {
  now_ = After(milliseconds);
  if (!TimerRunning() || next_tick_ > now_) return;
  tick_waiting_ = true;
  next_tick_ += ((now_ - next_tick_) / interval_ + 1) * interval_;
}

bool Clock::TakeWaitingTick() {
  if (!tick_waiting_ || !TimerRunning()) return false;
  tick_waiting_ = false;
  return true;
}

}  // namespace sim
