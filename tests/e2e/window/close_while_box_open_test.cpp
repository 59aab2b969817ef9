// Close requests that reach the window while one of its boxes is open: another program's close
// request and Windows' session-end question get through the box. While the closing refusal is
// open they are refused without a second refusal; while the notice or the fee-floor warning is
// open the closing guard decides as always.
#include <thread>

#include "app/form.h"
#include "tests/e2e/window/expect.h"
#include "tests/e2e/window/running_window.h"

namespace e2e {
namespace {

using enum app::Control;

constexpr std::wstring_view kRefusal = L"有内容未保存或处理，不可关闭";
constexpr std::wstring_view kWarningTitle = L"警告";
constexpr std::wstring_view kFeeWarning = L"排版费用不低于3元！！！";
constexpr std::wstring_view kNoticeTitle = L"提示";

// Nothing marks a request that changed nothing: it is watched for this long.
constexpr DWORD kQuietMs = 2000;

enum class OpenBox { Refusal, Notice, FeeWarning };
enum class Asker { AnotherProgram, SessionEnd };

struct CloseCase {
  const char* name;
  OpenBox box;
  Asker asker;
  bool notes;
  bool may_close;     // the window closes, or the session may end
  bool refusal_over;  // a refusal opens over the box
};

class CloseWhileABoxIsOpen : public RunningWindow, public testing::WithParamInterface<CloseCase> {
 protected:
  // Opens the box and returns it.
  HWND Open(OpenBox box) {
    switch (box) {
      case OpenBox::Refusal:
        app().RequestClose();
        break;
      case OpenBox::Notice:
        app().Click(透明标签3);
        break;
      case OpenBox::FeeWarning:
        // The fee selected and typed over: the next tick finds it below the floor.
        app().Click(选择框7);
        EXPECT_TRUE(ShowsText(app(), 编辑框7, "6.00"));
        app().Click(编辑框7);
        app().PressKey(VK_HOME, {}, true);
        app().PressKey(VK_END, {VK_SHIFT}, true);
        app().TypeText(L"1");
        break;
    }
    return app().WaitForMessageBox();
  }

  static bool IsExpected(const Quorvane& app, HWND box, OpenBox kind) {
    const std::wstring text = app.MessageBoxText(box);
    switch (kind) {
      case OpenBox::Refusal:
        return text == kRefusal;
      case OpenBox::Notice:
        return app.MessageBoxTitle(box) == kNoticeTitle;
      case OpenBox::FeeWarning:
        return text == kFeeWarning;
    }
    return false;
  }

  HWND RefusalAmong() {
    for (HWND box : app().MessageBoxes()) {
      if (app().MessageBoxText(box) == kRefusal && app().MessageBoxTitle(box) == kWarningTitle) {
        return box;
      }
    }
    return nullptr;
  }
};

TEST_P(CloseWhileABoxIsOpen, TheGuardDecidesUnlessTheRefusalIsAlreadyOpen) {
  const CloseCase& c = GetParam();
  if (c.notes) {
    app().Click(编辑框2);
    app().TypeText(L"x");
    ASSERT_TRUE(ShowsText(app(), 编辑框2, "x"));
  }
  HWND box = Open(c.box);
  ASSERT_NE(box, nullptr) << "the box did not open";
  ASSERT_TRUE(IsExpected(app(), box, c.box)) << Utf8(app().MessageBoxText(box));

  DWORD_PTR answer = 2;
  std::thread question;
  if (c.asker == Asker::AnotherProgram) {
    app().RequestClose();
  } else {
    // The answer may wait for OK on a refusal: ask from another thread.
    question = std::thread([&, main = app().Main()] {
      SendMessageTimeoutW(main, WM_QUERYENDSESSION, 0, ENDSESSION_CLOSEAPP, SMTO_NORMAL,
                          kPatienceMs, &answer);
    });
  }

  if (c.asker == Asker::AnotherProgram && c.may_close) {
    EXPECT_EQ(app().WaitForExit(), std::optional<int>(0));
    return;
  }
  if (c.refusal_over) {
    HWND refusal = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (refusal = RefusalAmong()) != nullptr; }))
        << "no refusal opened over the box";
    EXPECT_EQ(app().MessageBoxes().size(), 2u);
    app().PressOk(refusal);
  } else {
    EXPECT_FALSE(WaitUntil([&] { return app().MessageBoxes().size() > 1; }, kQuietMs))
        << "a second box opened";
  }
  if (question.joinable()) {
    question.join();
    EXPECT_EQ(answer, c.may_close ? 1u : 0u) << "the session-end answer";
  }
  ASSERT_TRUE(WaitUntil([&] { return app().MessageBoxes().size() == 1; }));
  EXPECT_TRUE(IsWindowVisible(app().Main())) << "the window closed";
  app().PressOk(box);
  ASSERT_TRUE(WaitUntil([&] { return app().MessageBoxes().empty(); }));
  if (c.notes) {
    EXPECT_EQ(app().Text(编辑框2), "x");
    app().Click(编辑框2);
    app().PressKey(VK_BACK);
    ASSERT_TRUE(ShowsText(app(), 编辑框2, ""));
  }
  CloseNormally();
}

INSTANTIATE_TEST_SUITE_P(
    Requests, CloseWhileABoxIsOpen,
    testing::Values(
        // The refusal opens only over notes, which cannot be emptied while it is open.
        CloseCase{"refusal_close_request", OpenBox::Refusal, Asker::AnotherProgram, true, false,
                  false},
        CloseCase{"refusal_session_end", OpenBox::Refusal, Asker::SessionEnd, true, false, false},
        CloseCase{"notice_close_request_empty_notes", OpenBox::Notice, Asker::AnotherProgram, false,
                  true, false},
        CloseCase{"notice_close_request_notes", OpenBox::Notice, Asker::AnotherProgram, true, false,
                  true},
        CloseCase{"notice_session_end_empty_notes", OpenBox::Notice, Asker::SessionEnd, false, true,
                  false},
        CloseCase{"notice_session_end_notes", OpenBox::Notice, Asker::SessionEnd, true, false,
                  true},
        CloseCase{"fee_warning_close_request_empty_notes", OpenBox::FeeWarning,
                  Asker::AnotherProgram, false, true, false},
        CloseCase{"fee_warning_close_request_notes", OpenBox::FeeWarning, Asker::AnotherProgram,
                  true, false, true},
        CloseCase{"fee_warning_session_end_empty_notes", OpenBox::FeeWarning, Asker::SessionEnd,
                  false, true, false},
        CloseCase{"fee_warning_session_end_notes", OpenBox::FeeWarning, Asker::SessionEnd, true,
                  false, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
