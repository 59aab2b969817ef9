#include "app/win32/window/desktop.h"

#include <algorithm>
#include <new>
#include <optional>

#include "amounts/amount_arithmetic.h"
#include "app/bindings.h"
#include "app/tab_cycle.h"
#include "app/win32/drawing/skin/skin.h"
#include "app/win32/form/scale.h"
#include "app/win32/system/services.h"
#include "app/win32/system/text.h"
#include "app/win32/window/fatal.h"
#ifdef QUORVANE_HANDLER_CLOCK
#include "app/win32/window/handler_clock.h"
#endif

namespace win32 {
namespace {

// A question to the system, which may call back into our window procedures meanwhile: memory
// that runs out there cannot be given up in the middle, it ends the program.
template <typename Question>
auto AskSystem(Question&& question) {
  const FatalOnAllocationFailure system_call;
  return question();
}

// Runs the handler; none when memory ran out in its own code and it was given up.
std::optional<app::Result> RunHandler(app::Handler handler, app::Window& window,
                                      const app::EventArgs& args) {
  const AbandonOnAllocationFailure abandon;
  try {
    return handler(window, args);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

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
  RECT place = outer;
  if (LayOutControls(built, fonts)) {
    fonts_ = std::move(fonts);
    RescaleSkin(scale);
  } else {
    // The system has no fonts to spare: back in the fonts that exist, at the old scale, and the
    // window keeps the size that holds them. The next change of scale tries again.
    LayOutControls(built, fonts_);
    RECT now{};
    GetWindowRect(main_, &now);
    place.right = place.left + (now.right - now.left);
    place.bottom = place.top + (now.bottom - now.top);
  }
  SetWindowPos(main_, nullptr, place.left, place.top, place.right - place.left,
               place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
  RedrawWindow(main_, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void Desktop::FollowSystemColours() {
  colours_.FollowSystem();
  if (SkinStyle() != 0) {
    win32::ApplySkin(SkinStyle(), GetScale());  // new pens and brushes; repaints every window
  } else {
    RedrawWindow(main_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  }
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
  StartPendingTimers();
  const app::Handler handler = app::FindHandler(control, event);
  if (!handler) return app::Result::None;
  // Start-up set the floating-point unit for the amount arithmetic, but code that runs in this
  // process meanwhile may have changed it: the shell extensions the folder browser loads, a
  // printer or graphics driver. Every handler gets the environment it was written for.
  amounts::ResetFloatingPoint();
#ifdef QUORVANE_HANDLER_CLOCK
  const HandlerClock clock(control, event);
#endif
  if (const auto result = RunHandler(handler, *this, args)) return *result;
  ReportUnfinishedStep();
  return app::Result::False;
}

// A handler given up halfway returns false, which keeps the window open and swallows the key,
// and the operator learns that the step was not done, rather than trusting what stands in the
// boxes. Ticks that are given up while the report is open add no second one.
void Desktop::ReportUnfinishedStep() {
  if (reporting_unfinished_) return;
  reporting_unfinished_ = true;
  MessageBoxW(main_, L"内存不足，此操作未完成。", L"警告", MB_OK | MB_ICONWARNING);
  reporting_unfinished_ = false;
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

// The copies of a text are the handler's own memory; only the questions to the window are the
// system's.
std::string Desktop::Text(app::Control control) const {
  return GbkFromWide(
      WindowTextOf(Handle(control), [](auto question) { return AskSystem(question); }));
}

void Desktop::SetText(app::Control control, std::string_view text) {
  const std::wstring wide = WideFromGbk(text);
  AskSystem([&] { return SetWindowTextW(Handle(control), wide.c_str()); });
}

int Desktop::Checked(app::Control control) const {
  return AskSystem([&] { return SendMessageW(Handle(control), BM_GETCHECK, 0, 0); }) == BST_CHECKED
             ? 1
             : 0;
}

void Desktop::SetChecked(app::Control control, int checked) {
  AskSystem([&] {
    return SendMessageW(Handle(control), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  });
}

void Desktop::SetDisabled(app::Control control, int disabled) {
  AskSystem([&] { return EnableWindow(Handle(control), disabled ? FALSE : TRUE); });
}

void Desktop::SetTextColor(app::Control control, app::Colour colour) {
  colours_.SetTextColour(control, colour);
  AskSystem([&] { return InvalidateRect(Handle(control), nullptr, TRUE); });
}

void Desktop::SetInterval(app::Control control, int milliseconds) {
  const int interval = std::max(milliseconds, 0);
  int& current = intervals_[app::Place(control)];
  if (interval == current) return;  // the countdown runs on undisturbed
  AskSystem([&] { return KillTimer(main_, TimerId(control)); });
  current = interval;
  running_[app::Place(control)] = false;
  StartTimer(control);
}

void Desktop::StartTimer(app::Control control) {
  const int interval = intervals_[app::Place(control)];
  bool& running = running_[app::Place(control)];
  if (interval > 0 && !running) {
    running = AskSystem([&] {
      return SetTimer(main_, TimerId(control), static_cast<UINT>(interval), nullptr) != 0;
    });
  }
}

// A timer the system could not start (it had none left) is tried again at each event, so that
// the layout fee's floor is kept again as soon as the system can.
void Desktop::StartPendingTimers() {
  for (const app::ControlForm& form : app::Controls()) {
    if (form.kind == app::Kind::时钟) StartTimer(form.control);
  }
}

void Desktop::SetTopMost(int top_most) {
  AskSystem([&] {
    return SetWindowPos(main_, top_most ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                        SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  });
}

void Desktop::SetFocus(app::Control control) {
  HWND window = Handle(control);
  if (!window) return;
  // Remembered even when the window is not active now: that is where the operator finds the
  // focus when coming back.
  focus_ = window;
  AskSystem([&] { return ::SetFocus(window); });
}

void Desktop::ShowInfoBox(std::string_view text, std::string_view title) {
  AskSystem([&] {
    win32::ShowInfoBox(main_, text, title);
    return 0;
  });
}

bool Desktop::RunProgram(std::string_view command_line) {
  return AskSystem([&] { return win32::RunProgram(command_line); });
}

void Desktop::OpenFolder(std::string_view path) {
  AskSystem([&] {
    win32::OpenFolder(path);
    return 0;
  });
}

void Desktop::ApplySkin(int style) {
  AskSystem([&] {
    win32::ApplySkin(style, GetScale());
    return 0;
  });
}

}  // namespace win32
