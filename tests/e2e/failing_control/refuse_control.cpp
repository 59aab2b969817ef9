// Linked into quorvane_failing_control.exe, a variant of quorvane.exe built only for the tests:
// the system refuses to create the sheet count box, the way it refuses a control when it runs out
// of window handles or desktop heap. The hook is set before the program's own code runs, on the
// thread that builds the window; the product itself has no such switch.
#include <windows.h>

#include "app/window.h"

namespace {

bool IsTheSheetCountBox(const CREATESTRUCTW& created) {
  return (created.style & WS_CHILD) != 0 &&
         reinterpret_cast<INT_PTR>(created.hMenu) == app::ControlId(app::Control::编辑框5);
}

LRESULT CALLBACK RefuseTheSheetCountBox(int code, WPARAM wparam, LPARAM lparam) {
  if (code == HCBT_CREATEWND &&
      IsTheSheetCountBox(*reinterpret_cast<CBT_CREATEWNDW*>(lparam)->lpcs)) {
    return 1;  // creation fails
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

const HHOOK kHook =
    SetWindowsHookExW(WH_CBT, RefuseTheSheetCountBox, nullptr, GetCurrentThreadId());

}  // namespace
