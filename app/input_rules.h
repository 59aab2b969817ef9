// How the window takes the operator's keys and presses, beside the Tab rule (app/tab_cycle.h):
// which controls move the window when pressed, which raise LeftButtonDown and which Click, and
// the key codes KeyDown reports for the numeric keypad. Both desktops take input by these rules.
#pragma once

#include "app/form.h"

namespace app {

// What a left press on a control of a kind does. A label or a group box moves the window as a
// press on its caption would, and raises nothing; any other control raises LeftButtonDown (a
// handler's false keeps the press from the control).
enum class LeftPress { MovesTheWindow, RaisesLeftButtonDown };
LeftPress LeftPressOn(Kind kind);

// Push buttons and check boxes raise Click when pressed and released, by Space, and on the
// second press of a double-click; a check box has toggled its mark first.
bool RaisesClick(Kind kind);

// Virtual-key codes, as Windows numbers them, of the keys the rules below name.
inline constexpr int kVkNumpad0 = 0x60;  // to kVkNumpad0 + 9 for the keypad's 9
inline constexpr int kVkSubtract = 0x6D;
inline constexpr int kVkDecimal = 0x6E;
inline constexpr int kVkDivide = 0x6F;
inline constexpr int kVkOemMinus = 0xBD;
inline constexpr int kVkOemPeriod = 0xBE;
inline constexpr int kVkOemSlash = 0xBF;

// The code KeyDown reports for a key: the keypad's digits report the main digits 48-57, its
// minus, point and slash the main keys' codes 189, 190 and 191, so that a handler sees one key
// for one character. Keypad Enter is 13 as the main Enter; every other key reports its own code.
int ReportedKeyCode(int virtual_key);

}  // namespace app
