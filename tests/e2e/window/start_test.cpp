// Start-up as the launcher and the system make it: a shortcut's "Run" setting, a control that
// the system refuses to create, and a key typed the moment the window shows.
#include "app/form.h"
#include "tests/e2e/driver/input.h"
#include "tests/e2e/driver/pixels.h"
#include "tests/e2e/window/running_window.h"

namespace e2e {
namespace {

// Long enough for a report that meets a pending quit message to be gone.
constexpr DWORD kReportStaysMs = 2000;

TEST(FatalStart, AControlThatCannotBeCreatedIsReportedUntilOkThenTheProgramEndsWithMinusOne) {
  ASSERT_FALSE(ProgramsUnderTest().failing_control.empty()) << "no --failing-control=PATH";
  std::optional<Quorvane> app =
      Quorvane::Start({ProgramsUnderTest().failing_control, {}},
                      Launch{.show = std::nullopt, .wait_for_window = false});
  ASSERT_TRUE(app.has_value()) << "the program did not start";
  HWND report = app->WaitForMessageBox();
  ASSERT_NE(report, nullptr) << "no report was shown";
  EXPECT_EQ(Utf8(app->MessageBoxText(report)), Utf8(L"主窗口无法创建，程序无法启动。"));
  EXPECT_FALSE(WaitUntil([&] { return !IsWindow(report); }, kReportStaysMs))
      << "the report closed by itself";
  app->PressOk(report);
  EXPECT_EQ(app->WaitForExit(), std::optional<int>(-1));
}

// The pixels of an edit box's client area on the screen that are not its white background,
// leaving out where the caret blinks: the strokes of its text.
int TextPixels(const Pixels& box_shot, HWND box) {
  RECT outer{};
  GetWindowRect(box, &outer);
  POINT client_origin{0, 0};
  ClientToScreen(box, &client_origin);
  RECT client{};
  GetClientRect(box, &client);
  OffsetRect(&client, client_origin.x - outer.left, client_origin.y - outer.top);
  GUITHREADINFO thread{};
  thread.cbSize = sizeof thread;
  GetGUIThreadInfo(GetWindowThreadProcessId(box, nullptr), &thread);
  RECT caret = thread.hwndCaret == box ? thread.rcCaret : RECT{};
  OffsetRect(&caret, client_origin.x - outer.left, client_origin.y - outer.top);
  InflateRect(&caret, 1, 1);
  RECT caret_in_client{};
  IntersectRect(&caret_in_client, &caret, &client);
  const auto not_background = [](const Pixels& part) { return part.Size() - part.Count(0xFFFFFF); };
  return not_background(box_shot.Part(client)) - not_background(box_shot.Part(caret_in_client));
}

// The operator starts the program and types at once: the key is not lost, lands in the sheet
// count box, and shows there once the window has painted.
TEST(FirstKey, TypedTheMomentTheWindowShowsIsInTheSheetCountAndOnTheScreen) {
  std::optional<Quorvane> app = Quorvane::Start({ProgramsUnderTest().quorvane, {}});
  ASSERT_TRUE(app.has_value()) << "quorvane.exe did not show its window";
  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == app->Main(); }))
      << "the window did not come to the front";
  KeyDown('7');
  KeyUp('7');
  EXPECT_EQ(app->WaitForText(app::Control::编辑框5, "7"), "7");
  ASSERT_TRUE(app->WaitForInputHandled());
  EXPECT_EQ(app->Focus(), std::optional(app::Control::编辑框5));
  HWND box = app->Find(app::Control::编辑框5);
  EXPECT_GT(TextPixels(app->Picture(box), box), 0) << "the box shows no text on the screen";
  app->RequestClose();
  EXPECT_EQ(app->WaitForExit(), std::optional<int>(0));
}

struct LaunchCase {
  const char* name;
  WORD show;
  bool minimised;
};

class LaunchSettings : public testing::TestWithParam<LaunchCase> {};

// The form's place and size whatever the launcher asks; minimised only when it asks for that.
TEST_P(LaunchSettings, KeepTheFormsPlaceAndSize) {
  const LaunchCase& launch = GetParam();
  std::optional<Quorvane> app = Quorvane::Start(
      {ProgramsUnderTest().quorvane, {}}, Launch{.show = launch.show, .wait_for_window = true});
  ASSERT_TRUE(app.has_value()) << "quorvane.exe did not show its window";
  HWND main = app->Main();
  EXPECT_FALSE(IsZoomed(main)) << "maximised";
  EXPECT_EQ(IsIconic(main) != FALSE, launch.minimised);
  // Restored by the operator, a minimised window comes back at the form's place and size.
  if (IsIconic(main)) {
    ShowWindow(main, SW_RESTORE);
    EXPECT_TRUE(WaitUntil([&] { return !IsIconic(main); })) << "it could not be restored";
  }
  const app::WindowForm& form = app::MainWindowForm();
  const int left = (GetSystemMetrics(SM_CXSCREEN) - form.width) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - form.height) / 2;
  const RECT expected{left, top, left + form.width, top + form.height};
  RECT outer{};
  EXPECT_TRUE(WaitUntil([&] {
    outer = app->OuterRect();
    return EqualRect(&outer, &expected) != FALSE;
  })) << "shown at "
      << Describe(outer) << " instead of " << Describe(expected);
  EXPECT_FALSE(IsZoomed(main)) << "maximised";
  app->RequestClose();
  EXPECT_EQ(app->WaitForExit(), std::optional<int>(0));
}

INSTANTIATE_TEST_SUITE_P(Shortcut, LaunchSettings,
                         testing::Values(LaunchCase{"Normal", SW_SHOWNORMAL, false},
                                         LaunchCase{"Maximized", SW_SHOWMAXIMIZED, false},
                                         LaunchCase{"Minimized", SW_SHOWMINNOACTIVE, true},
                                         LaunchCase{"MinimizedActive", SW_SHOWMINIMIZED, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
