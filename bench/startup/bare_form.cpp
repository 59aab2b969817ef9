// The yardstick for quorvane.exe's start-up: the counter window's form (app/form.h) as plain
// standard controls, built by the same code as quorvane.exe's controls
// (app/win32/form/form_windows.h), of the same classes and styles, at the same places, with the
// same fonts and the same manifest, and nothing else: no skin, no handlers, no subclassing. Like
// quorvane.exe it puts the focus in 编辑框5 before the window shows, so that a typed key lands
// there, then shows and paints the window. When the form changes, this window changes with it.
#include <windows.h>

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
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}
