// Mouse presses: a left press on the background, a label or a group box drags the window like its
// caption; presses on transparent labels, right presses and presses on a disabled box never do.
#include "app/form.h"
#include "tests/e2e/driver/input.h"
#include "tests/e2e/window/expect.h"
#include "tests/e2e/window/running_window.h"

namespace e2e {
namespace {

using enum app::Control;

constexpr POINT kDragBy{40, 30};
// Small enough to stay inside the smallest control: a right button released over another
// control would open that control's own menu.
constexpr POINT kNudgeBy{8, 4};

// A point of the main window's client area on the screen.
POINT OnScreen(const Quorvane& app, POINT client) {
  ClientToScreen(app.Main(), &client);
  return client;
}

POINT CentreOf(const Quorvane& app, app::Control control) {
  RECT rect{};
  GetWindowRect(app.Find(control), &rect);
  return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

void Drag(const Quorvane& app, POINT from, POINT by, Button button) {
  app.BringToFront();
  ButtonDown(from, button);
  for (int step = 1; step <= 4; ++step) {
    MovePointer(POINT{from.x + by.x * step / 4, from.y + by.y * step / 4});
  }
  ButtonUp(POINT{from.x + by.x, from.y + by.y}, button);
}

struct DragCase {
  const char* where;
  std::function<POINT(const Quorvane&)> point;
};

class DraggingPlaces : public RunningWindow, public testing::WithParamInterface<DragCase> {};

TEST_P(DraggingPlaces, MoveTheWindowWithTheMouse) {
  const RECT before = app().OuterRect();
  Drag(app(), GetParam().point(app()), kDragBy, Button::Left);
  RECT after{};
  const bool moved = WaitUntil([&] {
    after = app().OuterRect();
    return after.left == before.left + kDragBy.x && after.top == before.top + kDragBy.y;
  });
  EXPECT_TRUE(moved) << GetParam().where << ": the window went from (" << before.left << ", "
                     << before.top << ") to (" << after.left << ", " << after.top << ")";
  // Closing at once may reach the window while the system's move loop still runs; the program
  // must end all the same.
  CloseNormally();
}

INSTANTIATE_TEST_SUITE_P(
    LeftPress, DraggingPlaces,
    testing::Values(DragCase{"a label", [](const Quorvane& app) { return CentreOf(app, 标签8); }},
                    DragCase{"a bold label",
                             [](const Quorvane& app) { return CentreOf(app, 标签1); }},
                    DragCase{"the background",
                             [](const Quorvane& app) {
                               return OnScreen(app, {2, 200});
                             }},
                    DragCase{"the empty inside of a group box",
                             [](const Quorvane& app) {
                               return OnScreen(app, {270, 316});
                             }}),
    [](const auto& info) { return std::to_string(info.index); });

struct StillCase {
  const char* what;
  std::function<POINT(const Quorvane&)> point;
  Button button;
  // For a control that must not take the press: that control, which keeps its text, and the box
  // that still takes the keys typed after it.
  std::optional<app::Control> refused_by = std::nullopt;
  std::optional<app::Control> keys_stay_in = std::nullopt;
};

std::function<POINT(const Quorvane&)> On(app::Control control) {
  return [control](const Quorvane& app) { return CentreOf(app, control); };
}

class StillPresses : public RunningWindow, public testing::WithParamInterface<StillCase> {};

TEST_P(StillPresses, LeaveTheWindowWhereItIs) {
  const StillCase& press = GetParam();
  const RECT before = app().OuterRect();
  ASSERT_TRUE(HasFocus(app(), 编辑框5));
  const std::string pressed_text = press.refused_by ? app().Text(*press.refused_by) : "";
  Drag(app(), press.point(app()), kNudgeBy, press.button);
  if (press.keys_stay_in) {
    app().TypeText(L"8");
    EXPECT_TRUE(ShowsText(app(), *press.keys_stay_in, "8"))
        << press.what << ": the keys went elsewhere";
    EXPECT_EQ(app().Text(*press.refused_by), pressed_text) << press.what;
    EXPECT_EQ(app().Focus(), press.keys_stay_in) << press.what;
  }
  // Input is handled in order: once a key typed after the press shows, the press has been dealt
  // with.
  app().Click(编辑框11);
  app().TypeText(L"4");
  ASSERT_TRUE(ShowsText(app(), 编辑框11, "4"));
  const RECT after = app().OuterRect();
  EXPECT_TRUE(EqualRect(&before, &after))
      << press.what << ": the window went from (" << before.left << ", " << before.top << ") to ("
      << after.left << ", " << after.top << ")";
  EXPECT_TRUE(app().MessageBoxes().empty()) << press.what;
  CloseNormally();
}

INSTANTIATE_TEST_SUITE_P(
    Presses, StillPresses,
    testing::Values(StillCase{"left press on a transparent label", On(透明标签2), Button::Left},
                    StillCase{"left press on a transparent label in a group", On(透明标签4),
                              Button::Left},
                    StillCase{"right press on a label", On(标签8), Button::Right},
                    StillCase{"right press on the background",
                              [](const Quorvane& app) {
                                return OnScreen(app, {2, 200});
                              },
                              Button::Right},
                    StillCase{.what = "left press on the disabled price box",
                              .point = On(编辑框6),
                              .button = Button::Left,
                              .refused_by = 编辑框6,
                              .keys_stay_in = 编辑框5},
                    StillCase{"left press on an edit box", On(编辑框13), Button::Left}),
    [](const auto& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace e2e
