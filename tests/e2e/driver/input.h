// Real input through SendInput: it reaches the program through the system's input queue, with
// the modifier state and the double-click rules of real key presses and clicks.
#pragma once

#include <windows.h>

#include <initializer_list>

namespace e2e {

enum class Button { Left, Right };
// A press of its own, or the second press of a double-click.
enum class Press { Single, SecondOfDouble };

void KeyDown(WORD virtual_key, bool extended = false);
void KeyUp(WORD virtual_key, bool extended = false);

// Moves the pointer and waits until the system has it there; throws std::runtime_error when it
// does not get there, which fails the test that tried.
void MovePointer(POINT screen_point);
// A single press waits until the previous press of the button can no longer pair with it: the
// system turns a press within the double-click time and rectangle of the one before into a
// double-click, which an edit box that does not have the focus takes without taking the focus.
void ButtonDown(POINT screen_point, Button button, Press press = Press::Single);
void ButtonUp(POINT screen_point, Button button);

}  // namespace e2e
