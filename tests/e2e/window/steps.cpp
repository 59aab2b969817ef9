#include "tests/e2e/window/steps.h"

#include <stdexcept>

namespace e2e {

void Player::Send(const Action& action) {
  if (action.what != Do::Click) {
    live_.Carry(action);
    return;
  }
  // A table means single clicks. The driver makes a click at the spot of the one before wait
  // out the double-click time; every other click on the same control lands a little to the
  // side instead, out of the double-click rectangle, which needs no wait.
  aside_ = last_click_ == action.control && !aside_;
  last_click_ = action.control;
  app_.Click(action.control, POINT{aside_ ? GetSystemMetrics(SM_CXDOUBLECLK) + 4 : 0, 0});
}

void Play(Quorvane& app, std::span<const Action> actions) {
  Player player(app);
  for (const Action& action : actions) player.Send(action);
  // The window answers reads before it handles queued input: a row whose expectation equals
  // the state before its last actions would pass with those actions never handled.
  if (!app.WaitForInputHandled()) {
    throw std::runtime_error("the window did not handle the actions' input");
  }
}

}  // namespace e2e
