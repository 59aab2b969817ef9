// An operator action carried out on the simulated desktop: the one mapping of the actions onto
// its keyboard, mouse, clock and close requests, used by the soak run and the behaviour tables.
#pragma once

#include "app/sim/desktop.h"
#include "tests/soak/action.h"

namespace soak {

// Carries `action` out; false when the window refused it (not shown, a box open, a control that
// takes no input) or, for OK, always: the open box's own loop answers OK (see sim_run.cpp).
// A right click that opens an edit box's context menu closes it again with Esc, after Paste for
// Do::Paste, as the operator does against the real window.
bool Carry(sim::Desktop& desk, const Action& action);

}  // namespace soak
