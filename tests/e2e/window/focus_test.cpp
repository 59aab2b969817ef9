// The focus comes back to the control that had it when the window is activated again: after
// another window was in front, and after a message box closed; a click on a box right after
// another there still takes the focus.
#include "app/form.h"
#include "tests/e2e/window/expect.h"
#include "tests/e2e/window/running_window.h"

namespace e2e {
namespace {

using enum app::Control;

// A window of the driver's own that takes the activation away, as another program at the counter
// would.
//
// Under Wine the display's keyboard focus follows an activation on its own time. The driver's
// request to focus this window waits in its connection to the display until the driver next reads
// its messages; the counter window learns that it lost the display's focus when it next reads
// its events; and when the counter window is brought back, its own request may be ignored as
// stamped earlier than this window's (the driver's BringToFront deals with that). A focus-out the
// counter window reads after it is back in front makes Wine give the foreground to the desktop,
// with the keys typed meanwhile; so does closing this window while it holds the display's focus. So
// the focus change is sent and read at once, and the window stays open until the counter window has
// closed, as another program would.
class OtherWindow {
 public:
  OtherWindow()
      : window_(CreateWindowExW(0, L"STATIC", L"another program", WS_POPUP | WS_VISIBLE, 0, 0, 200,
                                100, nullptr, nullptr, nullptr, nullptr)) {}
  ~OtherWindow() {
    DestroyWindow(window_);
    ReadOwnMessages();
  }

  // In front, and the counter window has read the display's focus-out this caused.
  testing::AssertionResult TakeTheFront(const Quorvane& app) const {
    SetForegroundWindow(window_);
    if (!WaitUntil([&] { return GetForegroundWindow() == window_; })) {
      return testing::AssertionFailure() << "the other window did not come in front";
    }
    ReadOwnMessages();  // sends the focus request to the display
    // A thread reads the display's events when it has nothing else to do: once it has painted a
    // first time it has gone idle and read what had come, and a second paint shows it has.
    if (!app.WaitForInputHandled() || !app.WaitForInputHandled()) {
      return testing::AssertionFailure() << "the counter window did not handle its deactivation";
    }
    return testing::AssertionSuccess();
  }

 private:
  static void ReadOwnMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  }

  HWND window_;
};

TEST_F(RunningWindow, FocusReturnsAfterAnotherWindowWasInFront) {
  app().Click(编辑框11);
  ASSERT_TRUE(HasFocus(app(), 编辑框11));
  OtherWindow other;
  ASSERT_TRUE(other.TakeTheFront(app()));
  app().BringToFront();
  EXPECT_TRUE(HasFocus(app(), 编辑框11));
  app().TypeText(L"3");
  EXPECT_TRUE(ShowsText(app(), 编辑框11, "3"));
  CloseNormally();
}

// Two presses at one spot within the double-click time make a double-click, which an edit box
// without the focus takes without taking the focus; a click of the driver is a press of its own.
TEST_F(RunningWindow, AClickRightAfterAnotherOnTheSameBoxTakesTheFocus) {
  app().Click(编辑框2);
  ASSERT_TRUE(HasFocus(app(), 编辑框2));
  app().PressKey(VK_TAB, {VK_SHIFT});
  ASSERT_TRUE(HasFocus(app(), 编辑框13));
  app().Click(编辑框2);
  EXPECT_TRUE(HasFocus(app(), 编辑框2));
  CloseNormally();
}

TEST_F(RunningWindow, FocusReturnsAfterTheNoticeIsClosed) {
  app().Click(编辑框12);
  ASSERT_TRUE(HasFocus(app(), 编辑框12));
  app().Click(透明标签3);
  HWND notice = app().WaitForMessageBox();
  ASSERT_NE(notice, nullptr) << "the self-service notice did not show";
  EXPECT_EQ(app().MessageBoxTitle(notice), L"提示");
  app().PressOk(notice);
  EXPECT_TRUE(HasFocus(app(), 编辑框12));
  CloseNormally();
}

}  // namespace
}  // namespace e2e
