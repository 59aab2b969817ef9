// Procedures that see a control's messages before its class does: the chain that comctl32's
// SetWindowSubclass keeps, kept in this process instead. comctl32 finds a window's chain in a
// window property on every message, and under Wine every property lookup is a round trip to the
// wineserver: about 1,400 of them while the counter window first shows and paints.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <cstddef>

namespace win32 {

// Puts `procedure` first in the window's chain, or gives it `data` if it is there already with
// `id`. False for a window of another thread, whose messages never pass this thread's chains, or
// of another process. A chain that the window's messages no longer reach (a procedure that was
// there before it took itself out, and the chain with it) is dropped, and a new one made.
bool AddSubclass(HWND window, SUBCLASSPROC procedure, UINT_PTR id, DWORD_PTR data);

// Takes `procedure` with `id` out of the window's chain; once the chain is empty the window has
// its own procedure back. A chain ends by itself with its window; one that its window's messages
// no longer reach goes with its last layer, or before the next window gets a chain.
void RemoveSubclass(HWND window, SUBCLASSPROC procedure, UINT_PTR id);

// From within a procedure of the chain: the next one, and at the end the window's own.
LRESULT CallNextSubclass(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// How many windows of this thread have a chain: every message box the program shows gets some,
// and they must go with it.
std::size_t ChainedWindowCount();

}  // namespace win32
