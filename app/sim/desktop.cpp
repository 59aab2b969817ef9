#include "app/sim/desktop.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "amounts/amount_arithmetic.h"
#include "app/input_rules.h"
#include "app/names.h"
#include "app/tab_cycle.h"

namespace sim {
namespace {

using app::Kind;

const app::ControlForm& Form(Control control) {
  return app::FormOf(control);
}
Kind KindOf(Control control) {
  return Form(control).kind;
}
bool IsEdit(Control control) {
  return KindOf(control) == Kind::编辑框;
}
bool DragsTheWindow(Control control) {
  return app::LeftPressOn(KindOf(control)) == app::LeftPress::MovesTheWindow;
}
bool RaisesClick(Control control) {
  return app::RaisesClick(KindOf(control));
}

// A handler that asks a control for something its kind does not have is a fault in the handler:
// the real window would silently do nothing, so the simulated one says so loudly.
void Require(bool allowed, Control control, const char* what) {
  if (!allowed)
    throw std::logic_error(std::string(what) + " is not a property of " + app::NameOf(control));
}

bool HasCaption(Control control) {
  const Kind kind = KindOf(control);
  return kind == Kind::编辑框 || kind == Kind::标签 || kind == Kind::透明标签;
}

// The pointer in the middle of the control.
app::EventArgs MouseArgs(Control control) {
  app::EventArgs args;
  args.x = Form(control).width / 2;
  args.y = Form(control).height / 2;
  return args;
}

class Nesting {
 public:
  explicit Nesting(int& depth) : depth_(depth) { ++depth_; }
  ~Nesting() { --depth_; }
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;

 private:
  int& depth_;
};

}  // namespace

Desktop::Desktop(HandlerLookup lookup) : lookup_(lookup) {
  controls_.reserve(app::kControlCount);
  for (const app::ControlForm& form : app::Controls()) {
    ControlState state;
    state.edit = EditText(form.text);
    state.text_colour = form.text_colour;
    controls_.push_back(std::move(state));
  }
}

void Desktop::Start() {
  if (stage_ != Stage::Built) throw std::logic_error("the window starts only once");
  amounts::ResetFloatingPoint();
  Raise(std::nullopt, app::Event::WindowReady);
  stage_ = Stage::Running;
  Idle();
}

// The window contract.

std::string Desktop::Text(Control control) const {
  Require(IsEdit(control), control, "Text (read)");
  return State(control).edit.Text();
}

void Desktop::SetText(Control control, std::string_view text) {
  Require(HasCaption(control), control, "Text");
  // The edit control puts its caret at the start of a text written to it, with nothing selected:
  // what the operator types next goes in front of it.
  State(control).edit.Replace(text);
}

int Desktop::Checked(Control control) const {
  Require(KindOf(control) == Kind::选择框, control, "Checked");
  return State(control).checked ? 1 : 0;
}

void Desktop::SetChecked(Control control, int checked) {
  Require(KindOf(control) == Kind::选择框, control, "Checked");
  State(control).checked = checked != 0;
}

void Desktop::SetDisabled(Control control, int disabled) {
  Require(IsEdit(control), control, "Disabled");
  State(control).disabled = disabled != 0;
  // A disabled control cannot keep the focus.
  if (disabled != 0 && focus_ == control) focus_.reset();
}

void Desktop::SetTextColor(Control control, app::Colour colour) {
  Require(IsEdit(control), control, "TextColor");
  State(control).text_colour = colour;
}

void Desktop::SetInterval(Control control, int milliseconds) {
  Require(KindOf(control) == Kind::时钟, control, "Interval");
  clock_.SetInterval(milliseconds);
}

void Desktop::SetTopMost(int top_most) {
  top_most_ = top_most != 0 ? 1 : 0;
}

void Desktop::SetFocus(Control control) {
  Require(KindOf(control) != Kind::时钟, control, "the focus");
  focus_ = control;
}

void Desktop::ShowInfoBox(std::string_view text, std::string_view title) {
  const InfoBox box{std::string(text), std::string(title)};
  boxes_.push_back(box);
  ++open_boxes_;
  most_boxes_open_ = std::max(most_boxes_open_, open_boxes_);
  struct Closing {
    int& open;
    ~Closing() { --open; }
  } closing{open_boxes_};
  // The box's own message loop delivers whatever is waiting, then the operator's turn.
  DeliverPendingTick();
  if (modal_loop_) {
    const ModalLoop loop = modal_loop_;
    loop(*this, box);
  }
}

bool Desktop::RunProgram(std::string_view command_line) {
  programs_.emplace_back(command_line);
  if (!programs_start_) return false;
  // Waiting until the program is ready for input holds the thread.
  Stall(program_start_delay_);
  return true;
}

void Desktop::OpenFolder(std::string_view path) {
  folders_.emplace_back(path);
}

void Desktop::ApplySkin(int style) {
  skins_.push_back(style);
}

// Keyboard.

bool Desktop::Type(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const char c = text[at];
    bool delivered = true;
    if (static_cast<unsigned char>(c) >= 0x80) {
      if (at + 1 >= text.size()) throw std::invalid_argument("a GBK lead byte without its trail");
      delivered = KeyGoesDown({kVkProcessKey, 0}, KeyEffect::Insert, text.substr(at, 2));
      at += 2;
      continue;
    }
    ++at;
    if (c == '\r' || c == '\n') {
      if (c == '\r' && at < text.size() && text[at] == '\n') ++at;
      delivered = Press(Key::Enter);
    } else if (c == '\t') {
      delivered = Press(Key::Tab);
    } else if (c == ' ') {
      delivered = Press(Key::Space);
    } else if (c == '\b') {
      delivered = Press(Key::Backspace);
    } else {
      const std::optional<KeyStroke> stroke = KeyForCharacter(c);
      if (!stroke) throw std::invalid_argument("no key types this character");
      delivered = KeyGoesDown(*stroke, KeyEffect::Insert, text.substr(at - 1, 1));
    }
    if (!delivered) return false;
  }
  return true;
}

bool Desktop::TypeOnKeypad(std::string_view keys) {
  for (const char c : keys) {
    const std::optional<KeyStroke> stroke = KeypadKeyFor(c);
    if (!stroke) throw std::invalid_argument("the keypad has no such key");
    const KeyEffect effect = c == '\r' ? KeyEffect::Enter : KeyEffect::Insert;
    if (!KeyGoesDown(*stroke, effect, std::string_view(&c, 1))) return false;
  }
  return true;
}

bool Desktop::Press(Key key, int shift) {
  switch (key) {
    case Key::Tab:
      if (!TakesInput()) return false;
      MoveFocusAlongTab((shift & app::kShiftShift) == 0);
      Idle();
      return true;
    case Key::Enter:
      return KeyGoesDown({kVkEnter, shift}, KeyEffect::Enter);
    case Key::Escape:
      if (menu_) {
        if (open_boxes_ > 0) return false;
        menu_.reset();
        Idle();
        return true;
      }
      return KeyGoesDown({kVkEscape, shift}, KeyEffect::None);
    case Key::Space:
      return KeyGoesDown({kVkSpace, shift}, KeyEffect::Space, " ");
    case Key::Backspace:
      return KeyGoesDown({kVkBackspace, shift}, KeyEffect::Erase);
    case Key::F1:
      return KeyGoesDown({kVkF1, shift}, KeyEffect::None);
    case Key::F4:
      return KeyGoesDown({kVkF4, shift},
                         (shift & app::kShiftAlt) != 0 ? KeyEffect::Close : KeyEffect::None);
  }
  return false;
}

bool Desktop::SelectAll() {
  return KeyGoesDown({'A', app::kShiftCtrl}, KeyEffect::SelectAll);
}

bool Desktop::KeyGoesDown(KeyStroke stroke, KeyEffect effect, std::string_view typed) {
  if (!TakesInput()) return false;
  // Without a focused control the key reaches the window itself, which binds nothing to keys.
  const std::optional<Control> target = focus_;
  if (target && State(*target).disabled) return false;
  // The key belongs to the control that had the focus when it went down, even if the handler
  // moves the focus.
  const bool swallowed = target && Raise(*target, app::Event::KeyDown,
                                         {stroke.key_code, stroke.shift}) == app::Result::False;
  // Alt combinations type nothing.
  if (!swallowed && ((stroke.shift & app::kShiftAlt) == 0 || effect == KeyEffect::Close)) {
    ApplyKey(effect, target, typed);
  }
  Idle();
  return true;
}

void Desktop::ApplyKey(KeyEffect effect, std::optional<Control> target, std::string_view typed) {
  if (effect == KeyEffect::Close) {
    AskToClose();
    return;
  }
  if (!target) return;
  const app::ControlForm& form = Form(*target);
  const bool editable = IsEdit(*target) && !form.read_only && !State(*target).disabled;
  switch (effect) {
    case KeyEffect::Insert:
      if (editable) State(*target).edit.Insert(typed);
      break;
    case KeyEffect::Enter:
      // A one-line box ignores Enter; no button is the default one.
      if (editable && form.multi_line) State(*target).edit.Insert("\r\n");
      break;
    case KeyEffect::Space:
      if (editable) State(*target).edit.Insert(typed);
      if (RaisesClick(*target)) Release(*target);
      break;
    case KeyEffect::Erase:
      if (editable) State(*target).edit.EraseBefore();
      break;
    case KeyEffect::SelectAll:
      if (IsEdit(*target)) State(*target).edit.SelectAll();
      break;
    case KeyEffect::Close:
    case KeyEffect::None:
      break;
  }
}

void Desktop::MoveFocusAlongTab(bool forward) {
  const std::optional<Control> next = app::NextTabStop(
      focus_, !forward, [this](Control control) { return !State(control).disabled; });
  if (!next) return;
  focus_ = next;
  if (app::SelectsTextOnTab(*next)) State(*next).edit.SelectAll();
}

// Mouse.

bool Desktop::Click(Control control) {
  if (!TakesMouse(control)) return false;
  if (DragsTheWindow(control)) {
    ++drags_;
  } else {
    LeftPress(control);
  }
  Idle();
  return true;
}

bool Desktop::RightClick(Control control) {
  if (!TakesMouse(control)) return false;
  // A group box lets presses through to the window's background, where the right button does
  // nothing.
  bool swallowed = false;
  if (KindOf(control) != Kind::分组框) {
    swallowed =
        Raise(control, app::Event::RightButtonDown, MouseArgs(control)) == app::Result::False;
  }
  // The release asks the box for its context menu, and the box takes the focus first.
  if (!swallowed && IsEdit(control) && TakesMouse(control)) {
    focus_ = control;
    menu_ = control;
  }
  Idle();
  return true;
}

bool Desktop::ChooseFromMenu(MenuItem item) {
  if (!menu_ || open_boxes_ > 0) return false;
  const Control box = *menu_;
  menu_.reset();
  const bool editable = !Form(box).read_only && !State(box).disabled;
  if (item == MenuItem::Paste && editable && !clipboard_.empty())
    State(box).edit.Insert(clipboard_);
  Idle();
  return true;
}

bool Desktop::DoubleClick(Control control, MouseButton button) {
  const bool first = button == MouseButton::Left ? Click(control) : RightClick(control);
  if (!first) return false;
  // The second press arrives as a double-click: it raises no button-down event, but a button
  // or check box takes it as one more click, and a label or group box drags again.
  if (button == MouseButton::Right || !TakesMouse(control)) return true;
  if (RaisesClick(control)) Release(control);
  if (DragsTheWindow(control)) ++drags_;
  Idle();
  return true;
}

bool Desktop::PressBackground() {
  if (!TakesInput()) return false;
  ++drags_;
  return true;
}

void Desktop::LeftPress(Control control) {
  if (Raise(control, app::Event::LeftButtonDown, MouseArgs(control)) == app::Result::False) return;
  const Kind kind = KindOf(control);
  if (kind == Kind::透明标签) return;
  // The press puts the focus (and an edit box's caret) into the control; the release clicks a
  // button. A press in the middle of a box lands behind the texts the counter's boxes hold,
  // which are shorter than half their width: the caret goes after the last character.
  if (TakesMouse(control)) {
    focus_ = control;
    State(control).edit.PutCaretAtEnd();
  }
  if (RaisesClick(control)) Release(control);
}

// A check box toggles before its Click is raised, so the handler reads the new state.
void Desktop::Release(Control control) {
  if (KindOf(control) == Kind::选择框) State(control).checked = !State(control).checked;
  Raise(control, app::Event::Click);
}

// Closing.

bool Desktop::RequestClose() {
  if (!TakesInput()) return false;
  AskToClose();
  Idle();
  return Closed();
}

bool Desktop::SendClose() {
  if (stage_ != Stage::Running) return false;
  AskToClose();
  return Closed();
}

bool Desktop::QueryEndSession() {
  if (stage_ != Stage::Running) return true;
  const bool may_end = MayClose();
  if (may_end) Close();
  return may_end;
}

void Desktop::AskToClose() {
  if (MayClose()) Close();
}

bool Desktop::MayClose() {
  return close_requests_.MayClose([this] { return Raise(std::nullopt, app::Event::CloseQuery); });
}

void Desktop::Close() {
  stage_ = Stage::Closed;
  menu_.reset();
  focus_.reset();
  clock_.StopTimer();
}

// The clock.

void Desktop::Advance(long long milliseconds) {
  const long long until = clock_.After(milliseconds);
  // Without a message loop (the window not yet shown) time passes as for a busy thread.
  if (!Shown()) {
    Stall(milliseconds);
    return;
  }
  DeliverPendingTick();
  while (Shown() && clock_.TickDueBy(until)) Raise(Control::时钟1, app::Event::TimerTick);
  clock_.MoveTo(until);
}

void Desktop::Stall(long long milliseconds) {
  clock_.Stall(milliseconds);
}

void Desktop::DeliverPendingTick() {
  if (Shown() && clock_.TakeWaitingTick()) Raise(Control::时钟1, app::Event::TimerTick);
}

void Desktop::Idle() {
  DeliverPendingTick();
}

// Test reads.

std::string Desktop::TextOf(Control control) const {
  return State(control).edit.Text();
}
bool Desktop::Disabled(Control control) const {
  return State(control).disabled;
}
app::Colour Desktop::TextColor(Control control) const {
  return State(control).text_colour;
}

// Events.

bool Desktop::TakesInput() const {
  return stage_ == Stage::Running && open_boxes_ == 0 && !menu_;
}

bool Desktop::TakesMouse(Control control) const {
  const app::ControlForm& form = Form(control);
  return TakesInput() && form.visible && !State(control).disabled;
}

app::Result Desktop::Raise(std::optional<Control> control, app::Event event,
                           const app::EventArgs& args) {
  const app::Handler handler = lookup_ != nullptr ? lookup_(control, event) : nullptr;
  const std::size_t entry = events_.size();
  events_.push_back(
      RaisedEvent{control, event, args, handler != nullptr, app::Result::None, depth_, Now()});
  if (handler == nullptr) return app::Result::None;
  app::Result result;
  {
    const Nesting nesting(depth_);
    result = handler(*this, args);
  }
  events_[entry].result = result;
  return result;
}

}  // namespace sim
