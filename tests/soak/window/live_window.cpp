#include "tests/soak/window/live_window.h"

#include <algorithm>
#include <string_view>

#include "app/win32/system/text.h"
#include "tests/e2e/driver/input.h"

namespace soak {
namespace {

using app::Control;

// A place on the window's own background, left of both group boxes.
constexpr POINT kBackground{2, 200};
constexpr DWORD kProgramEndPatienceMs = 5000;
constexpr long long kTimerInterval = 1000;
// A right click on an edit box opens its menu at once; on other controls none comes.
constexpr DWORD kMenuPatienceMs = 500;

WORD KeypadKey(char c) {
  switch (c) {
    case '.':
      return VK_DECIMAL;
    case '-':
      return VK_SUBTRACT;
    case '/':
      return VK_DIVIDE;
    default:
      return static_cast<WORD>(VK_NUMPAD0 + (c - '0'));
  }
}

// The visible top-level windows of every process but the program's and the soak's own.
std::vector<HWND> OtherWindows(DWORD program) {
  std::vector<HWND> others;
  for (const e2e::TopLevelWindow& shown : e2e::ShownTopLevelWindows()) {
    if (shown.process_id != program && shown.process_id != GetCurrentProcessId()) {
      others.push_back(shown.window);
    }
  }
  return others;
}

void SendUnicode(wchar_t c) {
  INPUT inputs[2] = {};
  for (int i = 0; i < 2; ++i) {
    inputs[i].type = INPUT_KEYBOARD;
    inputs[i].ki.wScan = c;
    inputs[i].ki.dwFlags = KEYEVENTF_UNICODE | (i == 1 ? KEYEVENTF_KEYUP : 0);
  }
  SendInput(2, inputs, sizeof inputs[0]);
}

}  // namespace

LiveWindow::LiveWindow(e2e::Quorvane& app)
    : app_(app),
      process_(
          OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, app.ProcessId())) {
  for (int i = 0; i < app::kControlCount; ++i) handles_[i] = app_.Find(app::ControlAt(i));
  for (HWND window : OtherWindows(app_.ProcessId())) windows_at_start_.insert(window);
}

LiveWindow::~LiveWindow() {
  if (process_) CloseHandle(process_);
}

bool LiveWindow::Running() const {
  return !ExitCode() && IsWindowVisible(app_.Main());
}

std::optional<int> LiveWindow::ExitCode() const {
  if (!process_ || WaitForSingleObject(process_, 0) != WAIT_OBJECT_0) return std::nullopt;
  DWORD code = 0;
  GetExitCodeProcess(process_, &code);
  return static_cast<int>(code);
}

bool LiveWindow::MenuOpen() const {
  return app_.MenuOpen();
}

bool LiveWindow::Settle() {
  HWND main = app_.Main();
  InvalidateRect(main, nullptr, FALSE);
  return e2e::WaitUntil([&] {
    RECT update;
    return !IsWindow(main) || !GetUpdateRect(main, &update, FALSE);
  });
}

std::string LiveWindow::Text(Control control) const {
  return win32::GbkFromWide(app_.WideText(handles_[app::Index(control)]));
}

bool LiveWindow::Checked(Control control) const {
  DWORD_PTR state = 0;
  SendMessageTimeoutW(handles_[app::Index(control)], BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG,
                      e2e::kPatienceMs, &state);
  return state == BST_CHECKED;
}

bool LiveWindow::Enabled(Control control) const {
  return IsWindowEnabled(handles_[app::Index(control)]);
}

std::vector<OpenBox> LiveWindow::Boxes() {
  const std::vector<HWND> open = app_.MessageBoxes();
  for (HWND box : open) {
    if (std::find(boxes_seen_.begin(), boxes_seen_.end(), box) == boxes_seen_.end()) {
      boxes_seen_.push_back(box);
    }
  }
  std::erase_if(boxes_seen_,
                [&](HWND box) { return std::find(open.begin(), open.end(), box) == open.end(); });
  std::vector<OpenBox> boxes;
  for (HWND box : boxes_seen_) {
    const std::string text = win32::GbkFromWide(app_.MessageBoxText(box));
    const std::string title = win32::GbkFromWide(app_.MessageBoxTitle(box));
    boxes.push_back(OpenBox{box, KindOf(text, title)});
  }
  return boxes;
}

void LiveWindow::Key(WORD virtual_key, std::initializer_list<WORD> modifiers) {
  app_.PressKey(virtual_key, modifiers);
}

void LiveWindow::Type(std::string_view gbk) {
  for (const wchar_t c : win32::WideFromGbk(gbk)) {
    if (c == L' ') {
      Key(VK_SPACE);
      continue;
    }
    const SHORT scan = c < 0x80 ? VkKeyScanW(c) : -1;
    if (scan == -1) {
      app_.BringToFront();
      SendUnicode(c);
    } else if (HIBYTE(scan) & 1) {
      Key(LOBYTE(scan), {VK_SHIFT});
    } else {
      Key(LOBYTE(scan));
    }
  }
}

POINT LiveWindow::Centre(Control control) const {
  RECT rect{};
  GetWindowRect(handles_[app::Index(control)], &rect);
  return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

void LiveWindow::Click(Control control) {
  app_.Click(control);
}

void LiveWindow::DoubleClick(Control control) {
  app_.BringToFront();
  const POINT centre = Centre(control);
  for (const e2e::Press press : {e2e::Press::Single, e2e::Press::SecondOfDouble}) {
    e2e::ButtonDown(centre, e2e::Button::Left, press);
    e2e::ButtonUp(centre, e2e::Button::Left);
  }
}

void LiveWindow::RightClick(Control control) {
  app_.RightClick(control);
}

void LiveWindow::PressBackground() {
  app_.BringToFront();
  POINT point = kBackground;
  ClientToScreen(app_.Main(), &point);
  e2e::ButtonDown(point, e2e::Button::Left);
  e2e::ButtonUp(point, e2e::Button::Left);
}

void LiveWindow::PostTicks(long long ticks) {
  const auto timer = static_cast<WPARAM>(app::ControlId(Control::时钟1));
  for (long long i = 0; i < ticks; ++i) PostMessageW(app_.Main(), WM_TIMER, timer, 0);
}

bool LiveWindow::Carry(const Action& action) {
  switch (action.what) {
    case Do::Type:
      Type(action.text);
      return true;
    case Do::Keypad:
      for (const char c : action.text) Key(KeypadKey(c));
      return true;
    case Do::Enter:
      Key(VK_RETURN);
      return true;
    case Do::Tab:
      Key(VK_TAB);
      return true;
    case Do::BackTab:
      Key(VK_TAB, {VK_SHIFT});
      return true;
    case Do::Backspace:
      Key(VK_BACK);
      return true;
    case Do::Escape:
      Key(VK_ESCAPE);
      return true;
    case Do::F1:
      Key(VK_F1);
      return true;
    case Do::Space:
      Key(VK_SPACE);
      return true;
    case Do::SelectAll:
      Key('A', {VK_CONTROL});
      return true;
    case Do::Click:
      Click(action.control);
      return true;
    case Do::DoubleClick:
      DoubleClick(action.control);
      return true;
    case Do::RightClick:
      RightClick(action.control);
      return true;
    case Do::Background:
      PressBackground();
      return true;
    case Do::Wait:
      PostTicks(action.ms / kTimerInterval);
      return true;
    case Do::CloseButton:
    case Do::CloseRequest:
      app_.RequestClose();
      return true;
    case Do::AltF4:
      Key(VK_F4, {VK_MENU});
      return true;
    case Do::Fill:
      Click(action.control);
      Key('A', {VK_CONTROL});
      Type(action.text);
      return true;
    case Do::Note:
      Click(Control::编辑框2);
      Type(action.text);
      return true;
    case Do::ClearNotes:
      Click(Control::编辑框2);
      Key('A', {VK_CONTROL});
      Key(VK_BACK);
      return true;
    case Do::Paste:
      e2e::SetClipboardText(win32::WideFromGbk(action.text));
      RightClick(action.control);
      // P chooses Paste; on a read-only box it is greyed and the menu stays for the caller to
      // close.
      if (e2e::WaitUntil([&] { return MenuOpen(); }, kMenuPatienceMs)) Key('P');
      return true;
    case Do::SessionEnd:
    case Do::Ok:
      return false;
  }
  return false;
}

int LiveWindow::EndStartedPrograms() {
  int ended = 0;
  for (HWND window : OtherWindows(app_.ProcessId())) {
    if (windows_at_start_.count(window)) continue;
    DWORD process_id = 0;
    GetWindowThreadProcessId(window, &process_id);
    HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, process_id);
    PostMessageW(window, WM_CLOSE, 0, 0);
    if (process) {
      if (WaitForSingleObject(process, kProgramEndPatienceMs) != WAIT_OBJECT_0) {
        TerminateProcess(process, 1);
        WaitForSingleObject(process, kProgramEndPatienceMs);
      }
      CloseHandle(process);
    }
    ++ended;
  }
  return ended;
}

}  // namespace soak
