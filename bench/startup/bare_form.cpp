// The yardstick for quorvane.exe's start-up: the counter window's form (app/form.h) as plain
// standard controls, built by the same code as quorvane.exe's controls
// (app/win32/form/form_windows.h), of the same classes and styles, at the same places, with the
// same fonts and the same manifest, and nothing else: no skin, no handlers, no subclassing. Like
// quorvane.exe it puts the focus in 编辑框5 before the window shows, so that a typed key lands
// there, then shows and paints the window. Tab and Shift+Tab move the focus by the form's one
// Tab rule, as any window that takes them must (the input benchmark times them). When the form
// changes, this window changes with it.
#include <windows.h>

#include "app/tab_cycle.h"
#include "app/win32/form/fonts.h"
#include "app/win32/form/form_windows.h"
#include "app/win32/form/scale.h"
#include "app/win32/system/system_dlls.h"

namespace {

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

// The least a window must do to move the focus along the Tab sequence: find the next shown and
// enabled stop, focus it and select a one-line box's text.
bool TakeTab(const win32::BuiltWindow& built, const MSG& message) {
  if (message.message == WM_CHAR) return message.wParam == L'\t';
  if (message.message != WM_KEYDOWN || message.wParam != VK_TAB) return false;
  HWND focus = GetFocus();
  const auto current =
      focus && IsChild(built.main, focus) ? app::ControlFromId(GetDlgCtrlID(focus)) : std::nullopt;
  const auto next = app::NextTabStop(current, GetKeyState(VK_SHIFT) < 0, [&](app::Control control) {
    HWND window = built.controls[app::Place(control)];
    return IsWindowVisible(window) && IsWindowEnabled(window);
  });
  if (!next) return true;
  HWND window = built.controls[app::Place(*next)];
  SetFocus(window);
  if (app::SelectsTextOnTab(*next)) SendMessageW(window, EM_SETSEL, 0, -1);
  return true;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  win32::SearchDllsOnlyInTheSystemDirectory();
  win32::RegisterControlClasses();
  win32::Fonts fonts(win32::PrimaryScreenScale());
  const win32::BuiltWindow built = win32::CreateFormWindows(instance, Procedure, nullptr, fonts);
  if (!built.main) return 1;
  win32::ShowVisibleControls(built);
  SetFocus(built.controls[app::Place(app::Control::编辑框5)]);
  ShowWindow(built.main, SW_SHOWNORMAL);
  UpdateWindow(built.main);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (TakeTab(built, message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}
