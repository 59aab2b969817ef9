// Where typed keys go after a handler has written a box's text: the edit control puts the caret
// at the start, so keys typed without a click go in front of what was written.
#include "app/form.h"
#include "tests/e2e/window/expect.h"
#include "tests/e2e/window/running_window.h"

namespace e2e {
namespace {

using enum app::Control;

TEST_F(RunningWindow, KeysTypedAfterTheCustomMarkIsWrittenGoInFrontOfIt) {
  app().TypeText(L"10");
  app().PressKey(VK_RETURN);
  ASSERT_TRUE(ShowsText(app(), 编辑框3, "6"));
  app().Click(选择框5);
  ASSERT_TRUE(Settles(app(), {TextIs(编辑框6, "自定义"), FocusIn(编辑框6)}));

  app().TypeText(L"0.5");
  EXPECT_TRUE(ShowsText(app(), 编辑框6, "0.5自定义"));
  app().PressKey(VK_RETURN);
  ASSERT_TRUE(HasFocus(app(), 编辑框5));
  app().PressKey(VK_RETURN);
  EXPECT_TRUE(ShowsText(app(), 编辑框3, "5")) << "the price read as 0.5";
  CloseNormally();
}

}  // namespace
}  // namespace e2e
