#include "app/win32/drawing/group_boxes.h"

#include "app/form.h"
#include "app/win32/drawing/self_drawn.h"
#include "app/win32/drawing/skin/draw.h"
#include "app/win32/drawing/subclass.h"
#include "app/win32/form/colours.h"

namespace win32 {
namespace {

constexpr UINT_PTR kGroupSubclass = 1;

void Paint(HWND group, HDC dc, const ControlColours& colours) {
  const app::Control control = *app::ControlFromId(GetDlgCtrlID(group));
  DrawGroupBox(group, dc, colours.TextColour(control), colours.Background(control), nullptr);
}

void RepaintText(HWND group) {
  InvalidateRect(group, nullptr, FALSE);
}

LRESULT CALLBACK GroupProc(HWND group, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                           DWORD_PTR data) {
  const auto& colours = *reinterpret_cast<const ControlColours*>(data);
  // The inside is not erased: it shows the main window's background.
  if (const auto drawn = DrawItself(group, message, wparam, lparam, Paint, RepaintText, colours)) {
    return *drawn;
  }
  switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSCROLLBAR:
      return SendMessageW(GetAncestor(group, GA_ROOT), message, wparam, lparam);
  }
  return CallNextSubclass(group, message, wparam, lparam);
}

}  // namespace

void TakeOverGroupBox(HWND group, const ControlColours& colours) {
  AddSubclass(group, GroupProc, kGroupSubclass, reinterpret_cast<DWORD_PTR>(&colours));
}

}  // namespace win32
