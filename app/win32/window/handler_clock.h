// The seam that times each handler's own work inside the process, for the input benchmark
// (bench/input). Only its test-only build of the program, quorvane_timed.exe, compiles
// desktop.cpp with QUORVANE_HANDLER_CLOCK and links the definition (bench/input/handler_clock.cpp);
// quorvane.exe compiles none of it, so the shipped program neither carries nor runs it.
#pragma once

#include <optional>

#include "app/window.h"

namespace win32 {

// Reads the clock when a handler starts and again when it returns, and publishes both where the
// benchmark reads them.
class HandlerClock {
 public:
  HandlerClock(std::optional<app::Control> control, app::Event event);
  ~HandlerClock();
  HandlerClock(const HandlerClock&) = delete;
  HandlerClock& operator=(const HandlerClock&) = delete;

 private:
  std::optional<app::Control> control_;
  long long started_;
};

}  // namespace win32
