// The main window as the handlers see it: the contract carried out with Win32. It reads and
// writes the live controls, remembers where the keyboard focus belongs, runs the timers and
// raises events to the handlers the form binds.
#pragma once

#include <windows.h>

#include <array>
#include <optional>

#include "app/close_requests.h"
#include "app/form.h"
#include "app/win32/form/colours.h"
#include "app/win32/form/fonts.h"
#include "app/win32/form/window_builder.h"
#include "app/win32/system/shutdown_block.h"

namespace win32 {

class Desktop final : public app::Window {
 public:
  explicit Desktop(HINSTANCE instance,
                   ShutdownBlockFunctions shutdown_block = SystemShutdownBlockFunctions())
      : instance_(instance), shutdown_block_(shutdown_block) {}
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  // Builds the hidden window and its controls; false when they cannot be created.
  bool Build(WNDPROC main_procedure);
  // Called by the main window procedure as soon as the window exists.
  void Attach(HWND main) { main_ = main; }

  // The display scale the window is laid out at: the primary screen's when it is built.
  Scale GetScale() const { return fonts_.GetScale(); }
  // Lays the window out again at `scale` (it was moved to a monitor of another scale), its
  // outer rectangle becoming `outer`. Texts, ticks, focus and caret stay; nothing is drawn
  // until the whole window is in its new shape.
  void ChangeScale(Scale scale, const RECT& outer);

  // The system's colours or its high-contrast mode changed: every control is painted again in
  // the colours that now hold.
  void FollowSystemColours();

  HWND Main() const { return main_; }
  HWND Handle(app::Control control) const;
  // The control whose window this is, if it is one of the main window's descendants.
  std::optional<app::Control> ControlOf(HWND window) const;
  const ControlColours& Colours() const { return colours_; }

  // Runs the handler bound to (control, event); no control: the window's own events.
  app::Result Raise(std::optional<app::Control> control, app::Event event,
                    const app::EventArgs& args = {});
  // Asks CloseQuery; a request that comes while the question is already open is refused.
  bool MayClose();

  // While the notes hold text the window would refuse a log-off or shut-down, and gives the
  // system's shutdown screen its reason; the reason goes when they are empty again, and when the
  // window closes.
  void NotesChanged();
  void Closing();

  // Keyboard focus that survives deactivation: remembered when the window loses activation,
  // given back when it gets it again.
  void RememberFocus();
  bool RestoreFocus();
  // Tab and Shift+Tab along the form's fixed sequence.
  void MoveFocusAlongTabs(bool backward);

  // The contract.
  std::string Text(app::Control control) const override;
  void SetText(app::Control control, std::string_view text) override;
  int Checked(app::Control control) const override;
  void SetChecked(app::Control control, int checked) override;
  void SetDisabled(app::Control control, int disabled) override;
  void SetTextColor(app::Control control, app::Colour colour) override;
  void SetInterval(app::Control control, int milliseconds) override;
  void SetTopMost(int top_most) override;
  void SetFocus(app::Control control) override;
  void ShowInfoBox(std::string_view text, std::string_view title) override;
  bool RunProgram(std::string_view command_line) override;
  void OpenFolder(std::string_view path) override;
  void ApplySkin(int style) override;

 private:
  // Shown and enabled: what the Tab rule asks of the live window.
  bool CanTakeFocus(app::Control control) const;
  static UINT_PTR TimerId(app::Control control) {
    return static_cast<UINT_PTR>(app::ControlId(control));
  }
  // Starts the timer if it is meant to run and does not yet.
  void StartTimer(app::Control control);
  void StartPendingTimers();
  void ReportUnfinishedStep();

  HINSTANCE instance_;
  HWND main_ = nullptr;
  Fonts fonts_;
  ControlColours colours_;
  std::array<HWND, app::kControlCount> controls_{};
  std::array<int, app::kControlCount> intervals_{};
  std::array<bool, app::kControlCount> running_{};  // the system started the timer
  bool reporting_unfinished_ = false;               // the report of a step given up is open
  HWND focus_ = nullptr;  // the control that gets the focus when the window is active again
  app::CloseRequests close_requests_;
  ShutdownBlockReason shutdown_block_;
};

}  // namespace win32
