// The simulated desktop: the main window in memory, built from the form and driven as an operator
// drives the real one. It applies the real window's input rules (KeyDown before the box sees the
// key, check boxes that toggle before their Click, the Tab cycle, dragging by labels, disabled
// controls that take nothing, the timer, modal information boxes with ticks running nested), so
// that tests exercise the handlers exactly as the counter does, on any system.
//
// Time is virtual (app/sim/clock.h): nothing happens between two calls except what the calls
// themselves do, and the clock moves only with Advance and Stall.
//
// An edit box has a caret where typed keys go and Backspace erases (app/sim/edit_text.h). A text
// written by a handler puts it at the start, as the real edit control does; a click puts it after
// the last character. Ctrl+A, and Tab into a one-line box, select the whole text, so that the
// next key replaces it. The input rules both desktops share are app/input_rules.h.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/bindings.h"
#include "app/close_requests.h"
#include "app/form.h"
#include "app/sim/clock.h"
#include "app/sim/edit_text.h"
#include "app/sim/keyboard.h"
#include "app/window.h"

namespace sim {

using app::Control;

// One event the window raised, in the order raised. An event raised while handlers were running
// (a tick inside an information box) has a depth above 0.
struct RaisedEvent {
  std::optional<Control> control;  // none: the window itself
  app::Event event;
  app::EventArgs args;
  bool bound = false;  // the form binds a handler, which ran
  app::Result result = app::Result::None;
  int depth = 0;
  long long at = 0;  // the clock when it was raised
};

struct InfoBox {
  std::string text;
  std::string title;

  friend bool operator==(const InfoBox&, const InfoBox&) = default;
};

enum class Key { Enter, Tab, Escape, Space, Backspace, F1, F4 };
enum class MouseButton { Left, Right };
// The entries of an edit box's context menu that the tests choose.
enum class MenuItem { Paste };

class Desktop final : public app::Window {
 public:
  // Where events find their handlers; tests of the desktop itself may bind their own.
  using HandlerLookup = app::Handler (*)(std::optional<Control>, app::Event);
  // Runs while an information box is open, nested inside the handler that opened it. It may
  // advance the clock (ticks then run nested) and try any input (which the window refuses);
  // returning from it is the operator pressing OK. The default presses OK at once.
  using ModalLoop = std::function<void(Desktop&, const InfoBox&)>;

  // Builds the window and its controls from the form, hidden, in their initial state.
  explicit Desktop(HandlerLookup lookup = &app::FindHandler);

  // Start-up: resets the floating-point unit, raises WindowReady, then shows the window. Input
  // is taken only from here until the window closes.
  void Start();
  bool Shown() const { return stage_ == Stage::Running; }
  bool Closed() const { return stage_ == Stage::Closed; }

  // The window contract, as handlers use it. A call that makes no sense for the control's kind
  // (Checked of a button, Interval of an edit box) throws std::logic_error.
  std::string Text(Control control) const override;
  void SetText(Control control, std::string_view text) override;
  int Checked(Control control) const override;
  void SetChecked(Control control, int checked) override;
  void SetDisabled(Control control, int disabled) override;
  void SetTextColor(Control control, app::Colour colour) override;
  void SetInterval(Control control, int milliseconds) override;
  void SetTopMost(int top_most) override;
  void SetFocus(Control control) override;
  void ShowInfoBox(std::string_view text, std::string_view title) override;
  bool RunProgram(std::string_view command_line) override;
  void OpenFolder(std::string_view path) override;
  void ApplySkin(int style) override;

  // The operator's keyboard. Each returns false when the window refused the input: it is not
  // shown, an information box is open, or the focused control is disabled.
  //
  // Types GBK text into the focused control, one key per character: a two-byte character comes
  // from the input method as one character; "\r\n", "\r" or "\n" is Enter, "\t" is Tab, " " is
  // Space, "\b" is Backspace.
  bool Type(std::string_view text);
  // Types "0" to "9", ".", "-", "/" and "\r" (Enter) on the numeric keypad.
  bool TypeOnKeypad(std::string_view keys);
  // One key with the modifiers held (app::kShiftCtrl, kShiftShift, kShiftAlt): Shift+Tab goes
  // back, Alt+F4 asks the window to close.
  bool Press(Key key, int shift = 0);
  // Ctrl+A: selects the whole text of the focused edit box.
  bool SelectAll();

  // The operator's mouse, on a control's centre. A left click presses and releases: a button
  // or check box takes the focus and is clicked, an edit box or transparent label raises
  // LeftButtonDown (and the edit box takes the focus), a label or group box drags the window.
  bool Click(Control control);
  bool RightClick(Control control);
  // The second press of a double-click raises no button-down event; buttons and check boxes
  // count it as a second click.
  bool DoubleClick(Control control, MouseButton button = MouseButton::Left);
  // A left press on the window's own background: it drags the window.
  bool PressBackground();

  // The context menu of an edit box, opened by a right click on it: the box takes the focus,
  // and the menu takes the keyboard and the mouse until it closes. Esc closes it; Paste puts
  // the clipboard's text into the box at its caret, unless the box is read-only or the
  // clipboard is empty, and closes it. Other input is refused while it is open (the soak always
  // closes it first). Timer ticks run on, and a box a tick opens comes up over the menu, which
  // stays open and takes nothing, not even Esc, until the box is gone; then Esc closes it. (Under
  // Wine the real menu sometimes goes with the box, as the timing falls, and gets an Esc pressed
  // meanwhile once the box is gone; kept simpler here: the soak presses no key while a box is
  // open and closes a menu it finds open afterwards.)
  bool MenuOpen() const { return menu_.has_value(); }
  bool ChooseFromMenu(MenuItem item);
  // The clipboard's text (GBK), as another program left it.
  void SetClipboard(std::string_view text) { clipboard_ = text; }

  // The close button, or Close on the system menu or the taskbar: input, which the window
  // refuses while a box is open. True when the window closed.
  bool RequestClose();
  // A close request sent by another program: it reaches the window even while a box is open.
  // While the closing refusal is open it is refused without a word; otherwise CloseQuery
  // decides. True when the window closed.
  bool SendClose();
  // Windows asks before a log-off or shut-down whether the program may end; true lets it end
  // and the window goes with it. Asked even while an information box is open, as Windows does,
  // and answered as SendClose is.
  bool QueryEndSession();

  // The clock. Advance lets the window idle: every timer tick that falls due runs, one at its
  // time. Stall keeps the thread busy: ticks that fall due meanwhile fold into one, delivered
  // when the window next idles.
  void Advance(long long milliseconds);
  void Stall(long long milliseconds);
  long long Now() const { return clock_.Now(); }

  void SetModalLoop(ModalLoop loop) { modal_loop_ = std::move(loop); }
  // Every box shown, in order of opening.
  const std::vector<InfoBox>& InfoBoxes() const { return boxes_; }
  int OpenBoxes() const { return open_boxes_; }
  int MostBoxesOpen() const { return most_boxes_open_; }

  // Whether the desktop starts the programs that RunProgram asks for, and how long the start
  // holds the thread.
  void SetProgramsStart(bool start) { programs_start_ = start; }
  void SetProgramStartDelay(long long milliseconds) { program_start_delay_ = milliseconds; }

  // What the operator sees, beyond the contract's reads.
  std::string TextOf(Control control) const;  // any control's text or caption
  std::optional<Control> Focus() const { return focus_; }
  // Any control's text, with an edit box's caret and selection.
  const EditText& Edit(Control control) const { return State(control).edit; }
  bool Disabled(Control control) const;
  app::Colour TextColor(Control control) const;
  int Interval() const { return clock_.Interval(); }
  // The countdown runs from the first Interval write until the window closes; ticks are
  // delivered once the window is shown.
  bool TimerRunning() const { return clock_.TimerRunning(); }
  int TopMost() const { return top_most_; }
  const std::vector<int>& SkinsApplied() const { return skins_; }
  const std::vector<std::string>& ProgramsRun() const { return programs_; }
  const std::vector<std::string>& FoldersOpened() const { return folders_; }
  const std::vector<RaisedEvent>& Events() const { return events_; }
  int Drags() const { return drags_; }
  // The selection in an edit box, in bytes from the start of its text; an empty one is the caret.
  using Selection = EditText::Selection;
  Selection SelectionIn(Control box) const { return Edit(box).Selected(); }

 private:
  enum class Stage { Built, Running, Closed };

  struct ControlState {
    EditText edit;
    bool checked = false;
    bool disabled = false;
    app::Colour text_colour = 0;
  };

  ControlState& State(Control control) { return controls_[app::Index(control)]; }
  const ControlState& State(Control control) const { return controls_[app::Index(control)]; }

  // What a key does in the focused control once its KeyDown has let it through.
  enum class KeyEffect { None, Insert, Enter, Space, Erase, SelectAll, Close };

  app::Result Raise(std::optional<Control> control, app::Event event,
                    const app::EventArgs& args = {});
  bool TakesInput() const;
  bool TakesMouse(Control control) const;
  bool KeyGoesDown(KeyStroke stroke, KeyEffect effect, std::string_view typed = {});
  void ApplyKey(KeyEffect effect, std::optional<Control> target, std::string_view typed);
  void MoveFocusAlongTab(bool forward);
  void LeftPress(Control control);
  void Release(Control control);
  void AskToClose();
  bool MayClose();
  void Close();
  void DeliverPendingTick();
  void Idle();

  HandlerLookup lookup_;
  Stage stage_ = Stage::Built;
  std::vector<ControlState> controls_;
  std::optional<Control> focus_;
  int top_most_ = 0;
  std::vector<int> skins_;
  std::vector<std::string> programs_;
  std::vector<std::string> folders_;
  bool programs_start_ = true;
  long long program_start_delay_ = 0;
  int drags_ = 0;
  std::optional<Control> menu_;  // the edit box whose context menu is open
  std::string clipboard_;

  Clock clock_;

  ModalLoop modal_loop_;
  std::vector<InfoBox> boxes_;
  int open_boxes_ = 0;
  int most_boxes_open_ = 0;

  std::vector<RaisedEvent> events_;
  int depth_ = 0;  // handlers running
  app::CloseRequests close_requests_;
};

}  // namespace sim
