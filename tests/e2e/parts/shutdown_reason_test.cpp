// The reason the main window gives the system's shutdown screen: given while the notes hold any
// text at all, a single space or an empty line too, taken back when they are empty again and when
// the window closes. The real main window is built in this process by the program's own code.
//
// Where user32 has ShutdownBlockReasonQuery (Windows Vista and later) the test uses the system's
// three functions. Wine 8 has none of it: its ShutdownBlockReasonCreate and
// ShutdownBlockReasonDestroy are stubs that fail with ERROR_CALL_NOT_IMPLEMENTED, and there is no
// ShutdownBlockReasonQuery. There the program is handed stand-ins that keep one reason for each
// window as Windows does, and only for a window of the calling thread.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/win32/window/desktop.h"
#include "app/win32/window/main_window.h"
#include "tests/e2e/parts/own_boxes.h"

namespace win32 {
namespace {

using enum app::Control;

constexpr std::wstring_view kReason = L"记事框中有内容未保存或处理";

std::map<HWND, std::wstring> given_reasons;

BOOL WINAPI GiveReason(HWND window, LPCWSTR reason) {
  if (GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId()) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  given_reasons[window] = reason;
  return TRUE;
}

BOOL WINAPI TakeBackReason(HWND window) {
  if (GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId()) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  given_reasons.erase(window);
  return TRUE;
}

BOOL WINAPI QueryStandIn(HWND window, LPWSTR buffer, DWORD* length) {
  const auto found = given_reasons.find(window);
  if (found == given_reasons.end()) return FALSE;
  if (!buffer || *length <= found->second.size()) {
    *length = static_cast<DWORD>(found->second.size() + 1);
    return buffer == nullptr;
  }
  found->second.copy(buffer, found->second.size());
  buffer[found->second.size()] = L'\0';
  return TRUE;
}

using QueryFunction = BOOL(WINAPI*)(HWND, LPWSTR, DWORD*);

QueryFunction SystemQuery() {
  return reinterpret_cast<QueryFunction>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"user32.dll"), "ShutdownBlockReasonQuery")));
}

// The reason the window has given, as the system's shutdown screen would read it; none when it
// has given none.
std::optional<std::wstring> ReasonOf(QueryFunction query, HWND window) {
  DWORD length = 0;
  if (!query(window, nullptr, &length) || length == 0) return std::nullopt;
  std::wstring reason(length, L'\0');
  if (!query(window, reason.data(), &length)) return std::nullopt;
  reason.resize(reason.find(L'\0'));
  return reason;
}

// Types into a box as the keyboard would: the box takes the character and reports the change.
void Type(HWND box, wchar_t character) {
  SendMessageW(box, WM_CHAR, character, 0);
}

class ShutdownReason : public testing::Test {
 protected:
  void SetUp() override {
    const ShutdownBlockFunctions functions =
        query_ == QueryStandIn ? ShutdownBlockFunctions{GiveReason, TakeBackReason}
                               : SystemShutdownBlockFunctions();
    desktop_ = std::make_unique<Desktop>(GetModuleHandleW(nullptr), functions);
    ASSERT_TRUE(desktop_->Build(MainWindowProcedure));
  }
  void TearDown() override {
    if (IsWindow(Main())) DestroyWindow(Main());
    MSG quit;  // the one the closed window posted is not for the test program
    PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
  }

  HWND Main() const { return desktop_->Main(); }
  HWND Notes() const { return desktop_->Handle(编辑框2); }
  std::optional<std::wstring> Reason() const { return ReasonOf(query_, Main()); }

  void EmptyNotes() {
    SendMessageW(Notes(), EM_SETSEL, 0, -1);
    Type(Notes(), VK_BACK);
  }

  QueryFunction query_ = SystemQuery() ? SystemQuery() : QueryStandIn;
  std::unique_ptr<Desktop> desktop_;
};

struct Notes {
  const char* name;
  wchar_t typed;

  friend void PrintTo(const Notes& notes, std::ostream* out) { *out << notes.name; }
};

const Notes kNotes[] = {{"a character", L'备'}, {"a single space", L' '}, {"an empty line", L'\r'}};

class WhileTheNotesHold : public ShutdownReason, public testing::WithParamInterface<Notes> {};

TEST_P(WhileTheNotesHold, TheWindowGivesItsReasonUntilTheyAreEmpty) {
  EXPECT_EQ(Reason(), std::nullopt) << "a reason before anything was typed";
  Type(Notes(), GetParam().typed);
  ASSERT_NE(GetWindowTextLengthW(Notes()), 0);
  EXPECT_EQ(Reason(), std::optional<std::wstring>(kReason));
  Type(Notes(), L'x');
  EXPECT_EQ(Reason(), std::optional<std::wstring>(kReason)) << "more text";
  EmptyNotes();
  ASSERT_EQ(GetWindowTextLengthW(Notes()), 0);
  EXPECT_EQ(Reason(), std::nullopt) << "the notes are empty again";
  Type(Notes(), GetParam().typed);
  EXPECT_EQ(Reason(), std::optional<std::wstring>(kReason)) << "typed again";
}

INSTANTIATE_TEST_SUITE_P(Notes, WhileTheNotesHold, testing::ValuesIn(kNotes), [](const auto& info) {
  std::string name = info.param.name;
  std::erase(name, ' ');
  return name;
});

TEST_F(ShutdownReason, GoesWhenTheWindowCloses) {
  Type(Notes(), L'a');
  ASSERT_EQ(Reason(), std::optional<std::wstring>(kReason));
  const HWND main = Main();
  DestroyWindow(main);
  EXPECT_EQ(ReasonOf(query_, main), std::nullopt);
}

// A multi-line box reports no change of the text another program sets with WM_SETTEXT: the
// session-end question finds the notes full all the same, and the reason is there with the refusal.
TEST_F(ShutdownReason, NotesSetFromOutsideGiveItByTheSessionEndQuestion) {
  SetWindowTextW(Notes(), L"from outside");
  parts_test::PressOkOnBoxOnceShown(L"有内容未保存或处理，不可关闭", "");
  EXPECT_EQ(SendMessageW(Main(), WM_QUERYENDSESSION, 0, ENDSESSION_CLOSEAPP), FALSE);
  EXPECT_EQ(Reason(), std::optional<std::wstring>(kReason));
}

}  // namespace
}  // namespace win32
