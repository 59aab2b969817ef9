#include "app/win32/form/form_windows.h"

#include <commctrl.h>

#include <algorithm>

#include "app/win32/form/fonts.h"
#include "app/win32/form/scale.h"
#include "app/win32/system/system_dlls.h"
#include "app/win32/system/text.h"

namespace win32 {
namespace {

constexpr DWORD kMainStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr DWORD kMainExStyle = WS_EX_APPWINDOW;

// The form gives the window's outer size in the classic frame it was drawn in at 100%: a fixed
// frame of 3 pixels on every side and a caption of 19 (its bar and the line beneath). The client
// area that leaves, 563 x 366, holds the controls where the form puts them, so it is what the
// window keeps; a system that draws a taller caption or a padded border (Windows 10 and 11) gets
// a larger window rather than cut controls.
constexpr int kClassicFrameSide = 3;
constexpr int kClassicCaption = 19;

struct WindowClass {
  const wchar_t* name;
  DWORD style;
  DWORD ex_style;
};

DWORD EditStyle(const app::ControlForm& form) {
  DWORD style =
      form.multi_line ? ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL : ES_AUTOHSCROLL;
  if (form.align == app::Align::Centre) style |= ES_CENTER;
  if (form.read_only) style |= ES_READONLY;
  return style;
}

DWORD LabelStyle(const app::ControlForm& form) {
  return SS_NOPREFIX | (form.align == app::Align::Centre ? SS_CENTER : SS_LEFT);
}

// The Win32 class and styles of a control; none for the timer, which has no window.
std::optional<WindowClass> ClassOf(const app::ControlForm& form) {
  switch (form.kind) {
    case app::Kind::编辑框:
      return WindowClass{WC_EDITW, EditStyle(form), WS_EX_CLIENTEDGE};
    case app::Kind::标签:
    case app::Kind::透明标签:
      return WindowClass{WC_STATICW, LabelStyle(form), 0};
    case app::Kind::按钮:
      return WindowClass{WC_BUTTONW, BS_PUSHBUTTON, 0};
    case app::Kind::选择框:
      return WindowClass{WC_BUTTONW, BS_AUTOCHECKBOX | BS_VCENTER, 0};
    case app::Kind::分组框:
      return WindowClass{WC_BUTTONW, BS_GROUPBOX, 0};
    case app::Kind::时钟:
      return std::nullopt;
  }
  return std::nullopt;
}

// The program's own icon at one of the system's icon sizes; shared, so never destroyed.
HICON ProgramIcon(HINSTANCE instance, int width_metric, int height_metric) {
  return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(kIconResource), IMAGE_ICON,
                                       GetSystemMetrics(width_metric),
                                       GetSystemMetrics(height_metric), LR_SHARED));
}

bool RegisterMainWindowClass(HINSTANCE instance, WNDPROC procedure) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = procedure;
  window_class.hInstance = instance;
  window_class.hIcon = ProgramIcon(instance, SM_CXICON, SM_CYICON);
  window_class.hIconSm = ProgramIcon(instance, SM_CXSMICON, SM_CYSMICON);
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  window_class.lpszClassName = kMainWindowClass;
  return RegisterClassExW(&window_class) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

HWND CreateMainWindow(HINSTANCE instance, void* creation_data, Scale scale) {
  const app::WindowForm& form = app::MainWindowForm();
  const SIZE size = MainWindowSize(scale);
  const POINT origin =
      CentredOrigin(SIZE{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}, size);
  return CreateWindowExW(kMainExStyle, kMainWindowClass, WideFromGbk(form.title).c_str(),
                         kMainStyle, origin.x, origin.y, size.cx, size.cy, nullptr, nullptr,
                         instance, creation_data);
}

int Width(const RECT& rect) {
  return rect.right - rect.left;
}
int Height(const RECT& rect) {
  return rect.bottom - rect.top;
}

// The control's rectangle in its parent at `scale`. One-line edit boxes grow to hold a line of
// their font.
RECT ControlRect(const app::ControlForm& form, HFONT font, Scale scale) {
  RECT rect = scale(RECT{form.left, form.top, form.left + form.width, form.top + form.height});
  if (form.kind == app::Kind::编辑框 && !form.multi_line) {
    rect.bottom = rect.top +
                  OneLineEditHeight(Height(rect), LineHeight(font), SystemMetric(SM_CYEDGE, scale));
  }
  return rect;
}

HWND CreateControl(const app::ControlForm& form, HWND parent, HINSTANCE instance, Fonts& fonts) {
  HFONT font = fonts.Get(form.font);
  if (!font) return nullptr;
  const auto window_class = ClassOf(form);
  const DWORD style =
      WS_CHILD | WS_CLIPSIBLINGS | window_class->style | (form.tab_stop ? WS_TABSTOP : 0);
  const RECT rect = ControlRect(form, font, fonts.GetScale());
  HWND window =
      CreateWindowExW(window_class->ex_style, window_class->name, WideFromGbk(form.text).c_str(),
                      style, rect.left, rect.top, Width(rect), Height(rect), parent,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(app::ControlId(form.control))),
                      instance, nullptr);
  if (!window) return nullptr;
  SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  // No length limit: the edit control's own default stops a paste at about 30,000 characters
  // and drops the rest without a word.
  if (form.kind == app::Kind::编辑框) SendMessageW(window, EM_SETLIMITTEXT, 0, 0);
  return window;
}

// Within each parent the first control of the form lies on top.
void StackInFormOrder(const BuiltWindow& built) {
  std::array<HWND, app::kControlCount + 1> above{};  // last placed child of each parent
  for (const app::ControlForm& form : app::Controls()) {
    HWND window = built.controls[app::Place(form.control)];
    if (!window) continue;
    const std::size_t parent = form.parent ? app::Place(*form.parent) : app::kControlCount;
    SetWindowPos(window, above[parent] ? above[parent] : HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    above[parent] = window;
  }
}

}  // namespace

void RegisterControlClasses() {
  using InitCommonControlsExFunction = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
  // Without comctl32 the system's own classes of the same names remain: plainer, still working.
  const auto init =
      SystemFunction<InitCommonControlsExFunction>(SystemDll::Comctl32, "InitCommonControlsEx");
  if (!init) return;
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof controls;
  controls.dwICC = ICC_STANDARD_CLASSES;
  init(&controls);
}

POINT CentredOrigin(SIZE screen, SIZE window) {
  return POINT{(screen.cx - window.cx) / 2, (screen.cy - window.cy) / 2};
}

int OneLineEditHeight(int form_height, int line_height, int edge_height) {
  return std::max(form_height, line_height + 2 * edge_height);
}

SIZE MainWindowSize(Scale scale) {
  const app::WindowForm& form = app::MainWindowForm();
  const RECT client{0, 0, scale(form.width - 2 * kClassicFrameSide),
                    scale(form.height - 2 * kClassicFrameSide - kClassicCaption)};
  const RECT outer = OuterRect(client, kMainStyle, kMainExStyle, scale);
  return SIZE{Width(outer), Height(outer)};
}

bool LayOutControls(const BuiltWindow& built, Fonts& fonts) {
  for (const app::ControlForm& form : app::Controls()) {
    HWND window = built.controls[static_cast<std::size_t>(app::Index(form.control))];
    if (!window) continue;
    HFONT font = fonts.Get(form.font);
    if (!font) return false;
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    const RECT rect = ControlRect(form, font, fonts.GetScale());
    SetWindowPos(window, nullptr, rect.left, rect.top, Width(rect), Height(rect),
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
  }
  return true;
}

BuiltWindow CreateFormWindows(HINSTANCE instance, WNDPROC main_procedure, void* creation_data,
                              Fonts& fonts) {
  BuiltWindow built;
  if (!RegisterMainWindowClass(instance, main_procedure)) return built;
  HWND main = CreateMainWindow(instance, creation_data, fonts.GetScale());
  if (!main) return built;
  for (const app::ControlForm& form : app::Controls()) {
    if (!ClassOf(form)) continue;
    HWND parent = form.parent ? built.controls[app::Place(*form.parent)] : main;
    HWND window = CreateControl(form, parent, instance, fonts);
    if (!window) {
      DestroyWindow(main);
      return BuiltWindow{};
    }
    built.controls[app::Place(form.control)] = window;
  }
  StackInFormOrder(built);
  built.main = main;
  return built;
}

void ShowVisibleControls(const BuiltWindow& built) {
  for (const app::ControlForm& form : app::Controls()) {
    HWND window = built.controls[app::Place(form.control)];
    if (window && form.visible) ShowWindow(window, SW_SHOWNA);
  }
}

}  // namespace win32
