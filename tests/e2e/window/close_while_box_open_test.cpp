// Close requests that reach the window while one of its boxes is open (the rows and what they
// show: tests/tables/close_while_box_open.h), played on the real window.
#include <thread>

#include "app/form.h"
#include "tests/e2e/window/expect.h"
#include "tests/e2e/window/running_window.h"
#include "tests/soak/window/live_window.h"
#include "tests/tables/close_while_box_open.h"

namespace e2e {
namespace {

using enum app::Control;

constexpr std::wstring_view kRefusal = L"有内容未保存或处理，不可关闭";
constexpr std::wstring_view kWarningTitle = L"警告";
constexpr std::wstring_view kFeeWarning = L"排版费用不低于3元！！！";
constexpr std::wstring_view kNoticeTitle = L"提示";

// Nothing marks a request that changed nothing: it is watched for this long.
constexpr DWORD kQuietMs = 2000;

using tables::OpenBox;

class CloseWhileABoxIsOpen : public RunningWindow,
                             public testing::WithParamInterface<tables::CloseWhileOpenRow> {
 protected:
  // Opens the box and returns it.
  HWND Open(soak::LiveWindow& live, OpenBox box) {
    for (const soak::Action& action : tables::Opening(box)) live.Carry(action);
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
  const tables::CloseWhileOpenRow& c = GetParam();
  soak::LiveWindow live(app());
  if (c.notes) {
    live.Carry(tables::Notes());
    ASSERT_TRUE(ShowsText(app(), 编辑框2, "x"));
  }
  HWND box = Open(live, c.box);
  ASSERT_NE(box, nullptr) << "the box did not open";
  ASSERT_TRUE(IsExpected(app(), box, c.box)) << Utf8(app().MessageBoxText(box));

  DWORD_PTR answer = 2;
  std::thread question;
  if (c.request.what == soak::Do::CloseRequest) {
    live.Carry(c.request);
  } else {
    // The answer may wait for OK on a refusal: ask from another thread.
    question = std::thread([&, main = app().Main()] {
      SendMessageTimeoutW(main, WM_QUERYENDSESSION, 0, ENDSESSION_CLOSEAPP, SMTO_NORMAL,
                          kPatienceMs, &answer);
    });
  }

  if (c.request.what == soak::Do::CloseRequest && c.closes) {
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
    EXPECT_EQ(answer, c.closes ? 1u : 0u) << "the session-end answer";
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

INSTANTIATE_TEST_SUITE_P(Requests, CloseWhileABoxIsOpen,
                         testing::ValuesIn(tables::CloseWhileABoxIsOpenRows()),
                         [](const testing::TestParamInfo<tables::CloseWhileOpenRow>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace e2e
