// The key codes and modifier states that KeyDown and the mouse events report.
#pragma once

#include <windows.h>

namespace win32 {

// The code KeyDown reports for the key of a WM_KEYDOWN (app::ReportedKeyCode).
int KeyCodeOf(WPARAM virtual_key);

// The sum of app::kShiftCtrl, kShiftShift and kShiftAlt for the modifiers down as the current
// message was queued.
int ModifierState();

// The same for a mouse message: Ctrl and Shift from its wParam, Alt from the key state.
int MouseKeyState(WPARAM mouse_keys);

}  // namespace win32
