#include "app/win32/form/window_builder.h"

#include "app/win32/drawing/group_boxes.h"
#include "app/win32/drawing/labels.h"
#include "app/win32/form/colours.h"
#include "app/win32/system/system_dlls.h"

namespace win32 {
namespace {

using SetWindowThemeFunction = HRESULT(WINAPI*)(HWND, LPCWSTR, LPCWSTR);

// A themed check box ignores the colours it is given; unthemed it draws with the form's. Where the
// theme functions are missing nothing is themed anyway.
void TakeThemeOff(HWND window) {
  static const auto set_theme =
      SystemFunction<SetWindowThemeFunction>(SystemDll::UxTheme, "SetWindowTheme");
  if (set_theme) set_theme(window, L"", L"");
}

// The program's own drawing, given to a control before it is first shown.
void DrawOwnParts(HWND window, const app::ControlForm& form, const ControlColours& colours) {
  switch (form.kind) {
    case app::Kind::标签:
    case app::Kind::透明标签:
      DrawLabelItself(window, colours);
      break;
    case app::Kind::分组框:
      TakeOverGroupBox(window, colours);
      break;
    case app::Kind::选择框:
      TakeThemeOff(window);
      break;
    default:
      break;
  }
}

}  // namespace

BuiltWindow BuildMainWindow(HINSTANCE instance, WNDPROC main_procedure, void* creation_data,
                            Fonts& fonts, const ControlColours& colours) {
  const BuiltWindow built = CreateFormWindows(instance, main_procedure, creation_data, fonts);
  if (!built.main) return built;
  for (const app::ControlForm& form : app::Controls()) {
    HWND window = built.controls[app::Place(form.control)];
    if (window) DrawOwnParts(window, form, colours);
  }
  ShowVisibleControls(built);
  return built;
}

}  // namespace win32
