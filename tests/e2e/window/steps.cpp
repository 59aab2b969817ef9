#include "tests/e2e/window/steps.h"

#include <stdexcept>

namespace e2e {

void Play(const Quorvane& app, std::span<const Step> steps) {
  // A table means single clicks. The driver makes a click at the spot of the one before wait
  // out the double-click time; every other click on the same control lands a little to the
  // side instead, out of the double-click rectangle, which needs no wait.
  const LONG aside = GetSystemMetrics(SM_CXDOUBLECLK) + 4;
  const Step* last_click = nullptr;
  bool shifted = false;
  for (const Step& step : steps) {
    if (step.action == Step::Action::Click) {
      shifted = last_click && last_click->control == step.control && !shifted;
      last_click = &step;
    }
    switch (step.action) {
      case Step::Action::Click:
        app.Click(step.control, POINT{shifted ? aside : 0, 0});
        break;
      case Step::Action::RightClick:
        app.RightClick(step.control);
        break;
      case Step::Action::Type:
        app.TypeText(step.text);
        break;
      case Step::Action::Press:
        app.PressKey(step.key);
        break;
      case Step::Action::Replace:
        app.ReplaceText(step.control, step.text);
        break;
    }
  }
  // The window answers reads before it handles queued input: a row whose expectation equals
  // the state before its last steps would pass with those steps never handled.
  if (!app.WaitForInputHandled()) {
    throw std::runtime_error("the window did not handle the steps' input");
  }
}

}  // namespace e2e
