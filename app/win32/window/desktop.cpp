#include "app/win32/window/desktop.h"

#include <algorithm>

#include "amounts/amount_arithmetic.h"
#include "app/bindings.h"
#include "app/tab_cycle.h"
#include "app/win32/drawing/skin/skin.h"
#include "app/win32/form/scale.h"
#include "app/win32/system/services.h"
#include "app/win32/system/text.h"

namespace win32 {
namespace {

// What the system's shutdown screen shows under the program's name while the notes hold text.
constexpr std::string_view kNotesNotEmpty = "记事框中有内容未保存或处理";

}  // namespace

bool Desktop::Build(WNDPROC main_procedure) {
  fonts_ = Fonts(PrimaryScreenScale());
  const BuiltWindow built = BuildMainWindow(instance_, main_procedure, this, fonts_, colours_);
  if (!built.main) return false;
  main_ = built.main;
  controls_ = built.controls;
  return true;
}

void Desktop::ChangeScale(Scale scale, const RECT& outer) {
  if (scale == GetScale()) return;
  Fonts fonts(scale);
  // The controls take their new fonts, places and sizes without painting; the window is painted
  // once, in its new shape.
  const BuiltWindow built{main_, controls_};
  if (LayOutControls(built, fonts)) {
    fonts_ = std::move(fonts);
    RescaleSkin(scale);
  } else {
    LayOutControls(built, fonts_);  // back in the fonts that exist, at the old scale
  }
  SetWindowPos(main_, nullptr, outer.left, outer.top, outer.right - outer.left,
               outer.bottom - outer.top, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
  RedrawWindow(main_, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

HWND Desktop::Handle(app::Control control) const {
  return controls_[app::Place(control)];
}

std::optional<app::Control> Desktop::ControlOf(HWND window) const {
  if (!window || !main_ || !IsChild(main_, window)) return std::nullopt;
  return app::ControlFromId(GetDlgCtrlID(window));
}

app::Result Desktop::Raise(std::optional<app::Control> control, app::Event event,
                           const app::EventArgs& args) {
  const app::Handler handler = app::FindHandler(control, event);
  if (!handler) return app::Result::None;
  // Start-up set the floating-point unit for the amount arithmetic, but code that runs in this
  // process meanwhile may have changed it: the shell extensions the folder browser loads, a
  // printer or graphics driver. Every handler gets the environment it was written for.
  amounts::ResetFloatingPoint();
  return handler(*this, args);
}

bool Desktop::MayClose() {
  return close_requests_.MayClose([this] { return Raise(std::nullopt, app::Event::CloseQuery); });
}

void Desktop::NotesChanged() {
  if (GetWindowTextLengthW(Handle(app::kNotesBox)) > 0) {
    shutdown_block_.Give(main_, kNotesNotEmpty);
  } else {
    shutdown_block_.TakeBack(main_);
  }
}

void Desktop::Closing() {
  shutdown_block_.TakeBack(main_);
}

void Desktop::RememberFocus() {
  HWND focus = GetFocus();
  if (focus && IsChild(main_, focus)) focus_ = focus;
}

bool Desktop::RestoreFocus() {
  if (!focus_ || !IsWindow(focus_) || !IsWindowEnabled(focus_)) return false;
  ::SetFocus(focus_);
  return true;
}

bool Desktop::CanTakeFocus(app::Control control) const {
  HWND window = Handle(control);
  return window && IsWindowVisible(window) && IsWindowEnabled(window);
}

void Desktop::MoveFocusAlongTabs(bool backward) {
  const auto next = app::NextTabStop(ControlOf(GetFocus()), backward, [this](app::Control control) {
    return CanTakeFocus(control);
  });
  if (!next) return;
  SetFocus(*next);
  if (app::SelectsTextOnTab(*next)) {
    SendMessageW(Handle(*next), EM_SETSEL, 0, -1);
  }
}

std::string Desktop::Text(app::Control control) const {
  return GbkFromWide(WindowTextOf(Handle(control)));
}

void Desktop::SetText(app::Control control, std::string_view text) {
  SetWindowTextW(Handle(control), WideFromGbk(text).c_str());
}

int Desktop::Checked(app::Control control) const {
  return SendMessageW(Handle(control), BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
}

void Desktop::SetChecked(app::Control control, int checked) {
  SendMessageW(Handle(control), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void Desktop::SetDisabled(app::Control control, int disabled) {
  EnableWindow(Handle(control), disabled ? FALSE : TRUE);
}

void Desktop::SetTextColor(app::Control control, app::Colour colour) {
  colours_.SetTextColour(control, colour);
  InvalidateRect(Handle(control), nullptr, TRUE);
}

void Desktop::SetInterval(app::Control control, int milliseconds) {
  const int interval = std::max(milliseconds, 0);
  int& current = intervals_[app::Place(control)];
  if (interval == current) return;  // the countdown runs on undisturbed
  const auto timer = static_cast<UINT_PTR>(app::ControlId(control));
  KillTimer(main_, timer);
  current = interval;
  if (interval > 0) SetTimer(main_, timer, static_cast<UINT>(interval), nullptr);
}

void Desktop::SetTopMost(int top_most) {
  SetWindowPos(main_, top_most ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Desktop::SetFocus(app::Control control) {
  HWND window = Handle(control);
  if (!window) return;
  // Remembered even when the window is not active now: that is where the operator finds the
  // focus when coming back.
  focus_ = window;
  ::SetFocus(window);
}

void Desktop::ShowInfoBox(std::string_view text, std::string_view title) {
  win32::ShowInfoBox(main_, text, title);
}

bool Desktop::RunProgram(std::string_view command_line) {
  return win32::RunProgram(command_line);
}

void Desktop::OpenFolder(std::string_view path) {
  win32::OpenFolder(path);
}

void Desktop::ApplySkin(int style) {
  win32::ApplySkin(style, GetScale());
}

}  // namespace win32
