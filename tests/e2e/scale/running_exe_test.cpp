// quorvane.exe itself at the display's scale, read from another process: the display is at the
// DPI the test was given, the client area and every control's place and size are the form's
// scaled, the window is centred in the frame the system draws at that DPI, and the typical request
// shows the same texts as at 100%.
#include <gtest/gtest.h>

#include <optional>

#include "tests/e2e/driver/driver.h"
#include "tests/e2e/scale/expected_layout.h"
#include "tests/e2e/scale/running_exe.h"

namespace scale_test {
namespace {

using enum app::Control;

class RunningAtScale : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(ScreenDpi(), TestDpi()) << "the display is not at the DPI under test";
    app_ = e2e::Quorvane::Start({QuorvaneExe(), {}});
    ASSERT_TRUE(app_.has_value()) << "quorvane.exe did not show its window";
  }
  void TearDown() override {
    if (!app_) return;
    app_->RequestClose();
    EXPECT_EQ(app_->WaitForExit(), std::optional<int>(0));
  }

  e2e::Quorvane& app() { return *app_; }

 private:
  std::optional<e2e::Quorvane> app_;
};

// The height of "吴" in a form font made at `dpi` here, as the form describes it.
int LineHeightAt(const app::Font& font, int dpi) {
  HFONT made = MakeFont(font, dpi);
  const int height = LineHeight(made);
  DeleteObject(made);
  return height;
}

TEST_F(RunningAtScale, ItsClientAreaIsTheScaledOneInTheFrameOfThisScale) {
  const int dpi = TestDpi();
  RECT client{};
  GetClientRect(app().Main(), &client);
  const SIZE at_100 = ClientSizeAt100();
  EXPECT_TRUE(WithinAPixel(client.right, at_100.cx, dpi) &&
              WithinAPixel(client.bottom, at_100.cy, dpi))
      << "client area " << e2e::Describe(client) << ", at 100% " << at_100.cx << " x " << at_100.cy;

  const RECT frame = FrameAt(dpi);
  const RECT outer = app().OuterRect();
  EXPECT_EQ(outer.right - outer.left, client.right + frame.right - frame.left);
  EXPECT_EQ(outer.bottom - outer.top, client.bottom + frame.bottom - frame.top);
  const int width = outer.right - outer.left;
  const int height = outer.bottom - outer.top;
  EXPECT_EQ(outer.left, (GetSystemMetrics(SM_CXSCREEN) - width) / 2) << "not centred";
  EXPECT_EQ(outer.top, (GetSystemMetrics(SM_CYSCREEN) - height) / 2) << "not centred";
}

TEST_F(RunningAtScale, EveryControlHasItsPlaceAndSizeScaled) {
  const int dpi = TestDpi();
  for (const app::ControlForm& form : app::Controls()) {
    if (form.kind == app::Kind::时钟) continue;
    const RECT seen = app().RectInClient(form.control);
    const RECT parent = form.parent ? app().RectInClient(*form.parent) : RECT{};
    EXPECT_EQ(LayoutProblem(form, seen, parent, LineHeightAt(form.font, dpi), dpi), "");
  }
}

// Nothing lies beyond the client area: what fits at 100% is not cut at the window's edge.
TEST_F(RunningAtScale, EveryControlLiesInsideTheClientArea) {
  RECT client{};
  GetClientRect(app().Main(), &client);
  for (const app::ControlForm& form : app::Controls()) {
    if (form.kind == app::Kind::时钟 || form.parent) continue;
    const RECT seen = app().RectInClient(form.control);
    EXPECT_TRUE(seen.left >= 0 && seen.top >= 0 && seen.right <= client.right &&
                seen.bottom <= client.bottom)
        << NameOf(form) << " at " << e2e::Describe(seen) << ", client area "
        << e2e::Describe(client);
  }
}

TEST_F(RunningAtScale, ATypicalRequestShowsTheSameTextsAsAt100) {
  const auto expect_text = [&](app::Control control, std::string_view gbk) {
    EXPECT_EQ(e2e::Readable(app().WaitForText(control, gbk)), e2e::Readable(gbk))
        << e2e::NameOf(control);
  };
  ASSERT_EQ(app().WaitForFocus(编辑框5), std::optional(编辑框5));
  app().TypeText(L"100");
  expect_text(编辑框5, "100");
  app().PressKey(VK_RETURN);
  expect_text(编辑框3, "60");
  app().Click(按钮3);
  expect_text(编辑框8, "60");
  expect_text(标签9, "备注：100X0.60+");
  app().Click(编辑框11);
  ASSERT_EQ(app().WaitForFocus(编辑框11), std::optional(编辑框11));
  app().TypeText(L"10");
  expect_text(编辑框11, "10");
  app().Click(按钮6);
  expect_text(编辑框14, "70");
}

}  // namespace
}  // namespace scale_test
