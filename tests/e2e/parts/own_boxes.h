// Message boxes of this test program, answered from another of its threads while the thread that
// opened one waits in it.
#pragma once

#include <windows.h>

namespace parts_test {

// From now on, until it has pressed OK on one: looks for a message box of this process showing
// `text`, writes `found` on the standard error output (a death test can look for it there) and
// presses OK. Allocates nothing once started, and never ends when no such box comes.
void PressOkOnBoxOnceShown(const wchar_t* text, const char* found);

}  // namespace parts_test
