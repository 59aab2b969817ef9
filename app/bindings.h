// Which handler answers which event of the main window: the one table that joins the form's
// controls to the handlers. Only this file's source includes handler headers; the desktops look
// handlers up here.
#pragma once

#include <optional>
#include <span>

#include "app/window.h"

namespace app {

// (control, event) -> handler; a binding without a control belongs to the window itself.
struct Binding {
  std::optional<Control> control;
  Event event;
  Handler handler;
};

std::span<const Binding> Bindings();
// The handler bound to (control, event), or nullptr. No control: the window's own events.
Handler FindHandler(std::optional<Control> control, Event event);

}  // namespace app
