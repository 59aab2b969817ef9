// Operator actions played on the real window: the one vocabulary of the tests that drive the
// window (tests/soak/action.h), sent as real input by the soak's own mapping (LiveWindow::Carry),
// so that a table of cases can say what was done before the window is read back.
#pragma once

#include <optional>
#include <span>

#include "tests/e2e/driver/driver.h"
#include "tests/soak/action.h"
#include "tests/soak/window/live_window.h"

namespace e2e {

using soak::Action;
using soak::Do;

class Player {
 public:
  explicit Player(Quorvane& app) : app_(app), live_(app) {}

  // Sends the action's input without waiting for the window to handle it.
  void Send(const Action& action);
  soak::LiveWindow& Live() { return live_; }

 private:
  Quorvane& app_;
  soak::LiveWindow live_;
  std::optional<app::Control> last_click_;
  bool aside_ = false;
};

// Plays the actions and waits until the window has handled all their input; throws
// std::runtime_error, which fails the test, when it does not.
void Play(Quorvane& app, std::span<const Action> actions);

}  // namespace e2e
