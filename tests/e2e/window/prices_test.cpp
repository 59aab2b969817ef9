// The unit price presets from the operator's side: each way through the three price check boxes
// leaves the price box with its text, its colour and its editability, the boxes with their ticks,
// and the focus where the counter expects it.
#include <vector>

#include "app/form.h"
#include "tests/e2e/window/expect.h"
#include "tests/e2e/window/running_window.h"
#include "tests/e2e/window/steps.h"

namespace e2e {
namespace {

using enum app::Control;

using app::kRed;

struct PriceCase {
  const char* name;
  std::vector<Step> steps;  // from the start state: default price ticked, "0.60"
  const char* price;        // GBK
  bool custom;              // editable and red; otherwise disabled, a preset
  bool black_and_white;     // 选择框5
  bool colour;              // 选择框6
  bool double_sided;        // 选择框1
  app::Control focus;
};

class PricePresets : public RunningWindow, public testing::WithParamInterface<PriceCase> {};

TEST_P(PricePresets, LeaveThePriceBoxTheTicksAndTheFocus) {
  const PriceCase& c = GetParam();
  ASSERT_TRUE(HasFocus(app(), 编辑框5));
  Play(app(), c.steps);
  EXPECT_TRUE(Settles(app(), {TextIs(编辑框6, c.price), EnabledIs(编辑框6, c.custom),
                              TickedIs(选择框5, c.black_and_white), TickedIs(选择框6, c.colour),
                              TickedIs(选择框1, c.double_sided), FocusIn(c.focus)}));
  if (c.custom) {
    EXPECT_TRUE(WaitUntil([&] { return app().ShowsColour(编辑框6, kRed); }))
        << "编辑框6: a custom price is written in red, no red pixel seen";
  }
  CloseNormally();
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, PricePresets,
    testing::Values(
        PriceCase{.name = "DoubleSidedBlackAndWhite",
                  .steps = {Click(选择框1)},
                  .price = "0.90",
                  .custom = false,
                  .black_and_white = true,
                  .colour = false,
                  .double_sided = true,
                  .focus = 编辑框5},
        PriceCase{.name = "DoubleSidedClearedAgain",
                  .steps = {Click(选择框1), Click(选择框1)},
                  .price = "0.60",
                  .custom = false,
                  .black_and_white = true,
                  .colour = false,
                  .double_sided = false,
                  .focus = 定位编辑框1},
        PriceCase{.name = "Colour",
                  .steps = {Click(选择框6)},
                  .price = "3.00",
                  .custom = false,
                  .black_and_white = false,
                  .colour = true,
                  .double_sided = false,
                  .focus = 编辑框5},
        PriceCase{.name = "ColourDropsTheDoubleSidedChoice",
                  .steps = {Click(选择框1), Click(选择框6)},
                  .price = "3.00",
                  .custom = false,
                  .black_and_white = false,
                  .colour = true,
                  .double_sided = false,
                  .focus = 编辑框5},
        PriceCase{.name = "DoubleSidedColour",
                  .steps = {Click(选择框6), Click(选择框1)},
                  .price = "4.00",
                  .custom = false,
                  .black_and_white = false,
                  .colour = true,
                  .double_sided = true,
                  .focus = 编辑框5},
        PriceCase{.name = "DoubleSidedColourClearedAgain",
                  .steps = {Click(选择框6), Click(选择框1), Click(选择框1)},
                  .price = "3.00",
                  .custom = false,
                  .black_and_white = false,
                  .colour = true,
                  .double_sided = false,
                  .focus = 定位编辑框1},
        PriceCase{.name = "BlackAndWhiteCleared",
                  .steps = {Click(选择框5)},
                  .price = "自定义",
                  .custom = true,
                  .black_and_white = false,
                  .colour = false,
                  .double_sided = false,
                  .focus = 编辑框6},
        PriceCase{.name = "ColourCleared",
                  .steps = {Click(选择框6), Click(选择框6)},
                  .price = "自定义",
                  .custom = true,
                  .black_and_white = false,
                  .colour = false,
                  .double_sided = false,
                  .focus = 编辑框6},
        PriceCase{.name = "DoubleSidedWithACustomPrice",
                  .steps = {Click(选择框5), Click(选择框1)},
                  .price = "自定义",
                  .custom = true,
                  .black_and_white = false,
                  .colour = false,
                  .double_sided = true,
                  .focus = 编辑框5},
        PriceCase{.name = "DoubleSidedClearedWithACustomPrice",
                  .steps = {Click(选择框5), Click(选择框1), Click(选择框1)},
                  .price = "自定义",
                  .custom = true,
                  .black_and_white = false,
                  .colour = false,
                  .double_sided = false,
                  .focus = 定位编辑框1},
        PriceCase{.name = "CustomPriceKeepsTheDoubleSidedTick",
                  .steps = {Click(选择框1), Click(选择框5)},
                  .price = "自定义",
                  .custom = true,
                  .black_and_white = false,
                  .colour = false,
                  .double_sided = true,
                  .focus = 编辑框6},
        PriceCase{.name = "PresetAfterCustomClearsDoubleSided",
                  .steps = {Click(选择框5), Click(选择框1), Click(选择框5)},
                  .price = "0.60",
                  .custom = false,
                  .black_and_white = true,
                  .colour = false,
                  .double_sided = false,
                  .focus = 编辑框5},
        PriceCase{.name = "TypedPriceStaysRed",
                  .steps = {Click(选择框5), Click(编辑框6), Type(L"0.5")},
                  .price = "0.5",
                  .custom = true,
                  .black_and_white = false,
                  .colour = false,
                  .double_sided = false,
                  .focus = 编辑框6},
        PriceCase{.name = "TypedPriceKeptOnASecondClick",
                  .steps = {Click(选择框5), Click(编辑框6), Type(L"0.5"), Click(编辑框6)},
                  .price = "0.5",
                  .custom = true,
                  .black_and_white = false,
                  .colour = false,
                  .double_sided = false,
                  .focus = 编辑框6},
        PriceCase{.name = "PresetReplacesATypedPrice",
                  .steps = {Click(选择框5), Click(编辑框6), Type(L"0.5"), Click(选择框6)},
                  .price = "3.00",
                  .custom = false,
                  .black_and_white = false,
                  .colour = true,
                  .double_sided = false,
                  .focus = 编辑框5}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
