#include "app/win32/window/main_window.h"

#include "app/input_rules.h"
#include "app/win32/window/desktop.h"
#include "app/win32/window/fatal.h"

namespace win32 {
namespace {

// Sent to windows that are aware of each monitor's scale (Windows 8.1 and 10).
constexpr UINT kDpiChanged = 0x02E0;        // WM_DPICHANGED
constexpr UINT kGetDpiScaledSize = 0x02E4;  // WM_GETDPISCALEDSIZE

Desktop* DesktopOf(HWND window) {
  return reinterpret_cast<Desktop*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// A check box has toggled its own mark before it notifies, so the handler reads the new state.
void OnCommand(Desktop& desktop, WPARAM wparam, LPARAM lparam) {
  const auto control = desktop.ControlOf(reinterpret_cast<HWND>(lparam));
  if (control && HIWORD(wparam) == BN_CLICKED && app::RaisesClick(app::FormOf(*control).kind)) {
    desktop.Raise(*control, app::Event::Click);
  }
  if (control == app::kNotesBox && HIWORD(wparam) == EN_CHANGE) desktop.NotesChanged();
}

void OnTimer(Desktop& desktop, WPARAM timer) {
  const auto control = app::ControlFromId(static_cast<int>(timer));
  if (control && app::FormOf(*control).kind == app::Kind::时钟) {
    desktop.Raise(*control, app::Event::TimerTick);
  }
}

LRESULT OnControlColour(Desktop& desktop, HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  HWND control_window = reinterpret_cast<HWND>(lparam);
  const auto control = desktop.ControlOf(control_window);
  HBRUSH brush =
      control ? desktop.Colours().Prepare(reinterpret_cast<HDC>(wparam), *control, control_window)
              : nullptr;
  return brush ? reinterpret_cast<LRESULT>(brush) : DefWindowProcW(window, message, wparam, lparam);
}

LRESULT OnActivate(Desktop& desktop, HWND window, WPARAM wparam, LPARAM lparam) {
  if (LOWORD(wparam) == WA_INACTIVE) {
    desktop.RememberFocus();
  } else if (!HIWORD(wparam) && desktop.RestoreFocus()) {
    return 0;
  }
  return DefWindowProcW(window, WM_ACTIVATE, wparam, lparam);
}

// The window was moved to a monitor of another scale: laid out again, at the rectangle the
// system suggests.
LRESULT OnDpiChanged(Desktop& desktop, WPARAM wparam, LPARAM lparam) {
  desktop.ChangeScale(Scale(HIWORD(wparam)), *reinterpret_cast<const RECT*>(lparam));
  return 0;
}

// Before such a move the system asks what size the window will have: the scaled client area in
// the frame of the new scale, rather than the old outer size in proportion.
LRESULT OnGetDpiScaledSize(WPARAM wparam, LPARAM lparam) {
  *reinterpret_cast<SIZE*>(lparam) = MainWindowSize(Scale(static_cast<int>(wparam)));
  return TRUE;
}

LRESULT Handle(Desktop& desktop, HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      OnCommand(desktop, wparam, lparam);
      return 0;
    case WM_TIMER:
      OnTimer(desktop, wparam);
      return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      return OnControlColour(desktop, window, message, wparam, lparam);
    case WM_CLOSE:
      if (desktop.MayClose()) DestroyWindow(window);
      return 0;
    case WM_QUERYENDSESSION:
      // A multi-line box reports no change of text set from outside (WM_SETTEXT).
      desktop.NotesChanged();
      return desktop.MayClose() ? TRUE : FALSE;
    case WM_ACTIVATE:
      return OnActivate(desktop, window, wparam, lparam);
    case WM_SETFOCUS:
      desktop.RestoreFocus();
      return 0;
    case kDpiChanged:
      return OnDpiChanged(desktop, wparam, lparam);
    case kGetDpiScaledSize:
      return OnGetDpiScaledSize(wparam, lparam);
    // High contrast switched on or off, or another colour scheme: painted again in its colours.
    case WM_SYSCOLORCHANGE:
      desktop.FollowSystemColours();
      return 0;
    case WM_SETTINGCHANGE:
      if (wparam == SPI_SETHIGHCONTRAST) desktop.FollowSystemColours();
      return DefWindowProcW(window, message, wparam, lparam);
    case WM_DESTROY:
      desktop.Closing();
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace

LRESULT CALLBACK MainWindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return Guarded([&]() -> LRESULT {
    if (message == WM_NCCREATE) {
      auto* desktop =
          static_cast<Desktop*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
      SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(desktop));
      desktop->Attach(window);
    }
    Desktop* desktop = DesktopOf(window);
    return desktop ? Handle(*desktop, window, message, wparam, lparam)
                   : DefWindowProcW(window, message, wparam, lparam);
  });
}

}  // namespace win32
