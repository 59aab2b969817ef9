// quorvane.exe: the counter window on the Win32 desktop.
#include <windows.h>

#include "amounts/amount_arithmetic.h"
#include "app/win32/form/form_windows.h"
#include "app/win32/system/system_dlls.h"
#include "app/win32/window/desktop.h"
#include "app/win32/window/fatal.h"
#include "app/win32/window/input.h"
#include "app/win32/window/main_window.h"

namespace {

// The form fixes the window's place and size: a launcher that asks for it maximised (a shortcut
// set to "Maximized") gets it as the form has it. A minimised start is honoured.
int ShowCommand(int requested) {
  switch (requested) {
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
    case SW_FORCEMINIMIZE:
      return requested;
    default:
      return SW_SHOWNORMAL;
  }
}

// Dispatches until the quit message that follows the main window's end; returns its code.
int RunMessageLoop(win32::Desktop& desktop) {
  MSG message;
  for (;;) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) return static_cast<int>(message.wParam);
    if (got == -1) win32::FatalError(L"消息循环出错，程序无法继续运行。");
    if (!win32::TakeInput(desktop, message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    // A modal loop that ran inside this message (the system's window move does) may have taken
    // the quit message when the window closed meanwhile; the program ends with its window.
    if (!IsWindow(desktop.Main())) return 0;
  }
}

int Run(HINSTANCE instance, int show) {
  win32::RegisterControlClasses();
  amounts::ResetFloatingPoint();
  win32::Desktop desktop(instance);
  if (!desktop.Build(win32::MainWindowProcedure)) {
    win32::FatalError(L"主窗口无法创建，程序无法启动。");
  }
  desktop.Raise(std::nullopt, app::Event::WindowReady);
  ShowWindow(desktop.Main(), ShowCommand(show));
  UpdateWindow(desktop.Main());
  return RunMessageLoop(desktop);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  // Before anything can load a DLL by name: none may come from the program's folder.
  win32::SearchDllsOnlyInTheSystemDirectory();
  win32::TreatAllocationFailureAsFatal();
  return win32::Guarded([&] { return Run(instance, show); });
}
