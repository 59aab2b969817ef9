// The print charge from the operator's side: sheets times the price in the price box, the layout
// fee added only while its box is ticked, by the button or by Enter in the sheet count, written
// without trailing zeros; and the fee switch's own texts, colours and focus moves.
#include "app/form.h"
#include "tests/e2e/window/expect.h"
#include "tests/e2e/window/running_window.h"

namespace e2e {
namespace {

using enum app::Control;

// The charge table itself is tests/tables/print_charge.cpp, played here by tables_test.cpp.

TEST_F(RunningWindow, EnterInTheSheetCountIsNotTypedIntoIt) {
  ASSERT_TRUE(HasFocus(app(), 编辑框5));
  app().TypeText(L"4");
  app().PressKey(VK_RETURN);
  ASSERT_TRUE(ShowsText(app(), 编辑框3, "2.4"));
  // Enter left the caret where it was: what is typed next joins the count.
  app().TypeText(L"0");
  app().PressKey(VK_RETURN);
  EXPECT_TRUE(ShowsText(app(), 编辑框3, "24"));
  EXPECT_TRUE(ShowsText(app(), 编辑框5, "40"));
  CloseNormally();
}

using app::kBlue;

TEST_F(RunningWindow, TheFeeSwitchWritesItsTextsColoursAndFocus) {
  app().ReplaceText(编辑框7, L"8");
  app().Click(选择框7);
  EXPECT_TRUE(ShowsText(app(), 编辑框7, "6.00")) << "ticking replaces a typed fee";
  EXPECT_TRUE(HasFocus(app(), 编辑框5));
  EXPECT_TRUE(WaitUntil([&] { return app().ShowsColour(编辑框7, kBlue); }))
      << "编辑框7: the fee is written in blue while it is on, no blue pixel seen";

  app().Click(选择框7, POINT{GetSystemMetrics(SM_CXDOUBLECLK) + 4, 0});
  EXPECT_TRUE(ShowsText(app(), 编辑框7, "0"));
  EXPECT_TRUE(HasFocus(app(), 定位编辑框1));
  EXPECT_TRUE(IsTicked(app(), 选择框7, false));
  EXPECT_TRUE(IsEnabled(app(), 编辑框7, true)) << "the fee box stays editable";
  EXPECT_TRUE(WaitUntil([&] { return !app().ShowsColour(编辑框7, kBlue); }))
      << "编辑框7: the fee is written in black once it is off, blue pixels seen";
  CloseNormally();
}

}  // namespace
}  // namespace e2e
