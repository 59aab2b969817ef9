// The simulated desktop's clock and the window's one timer. Time is virtual: it moves only when
// the desktop idles or stalls. Idling, every tick that falls due comes at its own time; a busy
// thread folds the ticks that fall due meanwhile into one, which waits until the thread idles
// again, as WM_TIMER does.
#pragma once

namespace sim {

class Clock {
 public:
  // In milliseconds since the desktop was built.
  long long Now() const { return now_; }
  // `milliseconds` from now; throws std::invalid_argument when negative: the clock does not run
  // backwards.
  long long After(long long milliseconds) const;

  int Interval() const { return interval_; }
  // The countdown runs from the first non-zero interval until the timer is stopped for good.
  bool TimerRunning() const { return !stopped_ && interval_ > 0; }
  // Negative counts as 0; the current value changes nothing; otherwise the countdown restarts,
  // and 0 stops the timer. A tick that was waiting is dropped.
  void SetInterval(int milliseconds);
  // The window is gone: no tick comes any more.
  void StopTimer();

  // Idling until `until`: true when the timer falls due by then; the clock then stands at that
  // tick, and the next one is counted from it. Call again for the next tick.
  bool TickDueBy(long long until);
  // Idled until `until`, with no tick left before it.
  void MoveTo(long long until);
  // The thread is busy for `milliseconds`: however many ticks fall due meanwhile, one waits.
  void Stall(long long milliseconds);
  // The tick that waits, taken when the thread idles again; false when none waits.
  bool TakeWaitingTick();

 private:
  long long now_ = 0;
  int interval_ = 0;
  long long next_tick_ = 0;
  bool tick_waiting_ = false;
  bool stopped_ = false;
};

}  // namespace sim
