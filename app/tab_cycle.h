// Where Tab and Shift+Tab move the focus: along the form's fixed sequence, never the stacking
// order, wrapping around at both ends. Both desktops move the focus by this one rule; each only
// tells which controls can take the focus at the moment.
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "app/window.h"

namespace app {

// The control that Tab (or Shift+Tab when `backward`) moves the focus to from `current`.
// `is_member` tells whether a control of the sequence is in the cycle at this moment. A control
// that is in the sequence but not in the cycle still marks a place: Tab goes to the first member
// after it, Shift+Tab to the last one before it. With no current control, or one that is not in
// the sequence, Tab goes to the first member and Shift+Tab to the last. None when the cycle is
// empty.
std::optional<Control> NextTabStop(std::span<const Control> sequence,
                                   std::optional<Control> current, bool backward,
                                   const std::function<bool(Control)>& is_member);

// The same along the form's Tab sequence, whose members are the visible Tab stops that
// `can_take_focus` lets in (a desktop answers for enabled, and the real window for shown).
std::optional<Control> NextTabStop(std::optional<Control> current, bool backward,
                                   const std::function<bool(Control)>& can_take_focus);

// As in a dialog, a one-line box reached by Tab has its text selected, ready to be typed over.
// The notes box keeps its caret: typing must never wipe the notes.
bool SelectsTextOnTab(Control control);

}  // namespace app
