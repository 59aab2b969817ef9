// The grand total from the operator's side: the three slots and the three custom amounts added
// on a click of its button, and only then.
#include <vector>

#include "app/form.h"
#include "tests/e2e/window/expect.h"
#include "tests/e2e/window/running_window.h"
#include "tests/e2e/window/steps.h"

namespace e2e {
namespace {

using enum app::Control;

struct TotalCase {
  const char* name;
  std::vector<Action> steps;  // from the start state, ending with a click on 按钮6
  const char* total;
};

class GrandTotal : public RunningWindow, public testing::WithParamInterface<TotalCase> {};

TEST_P(GrandTotal, AddsTheSlotsAndTheCustomAmounts) {
  const TotalCase& c = GetParam();
  Play(app(), c.steps);
  EXPECT_TRUE(ShowsText(app(), 编辑框14, c.total));
  EXPECT_TRUE(HasFocus(app(), 定位编辑框1));
  CloseNormally();
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, GrandTotal,
    testing::Values(
        TotalCase{"AllEmpty", {{Do::Click, 按钮6}}, "0"},
        TotalCase{"SlotAndCustomAmount",
                  {{Do::Click, 选择框7},
                   {Do::Type, "100"},
                   {Do::Enter},
                   {Do::Click, 按钮3},
                   {Do::Fill, 编辑框11, "10"},
                   {Do::Click, 按钮6}},
                  "76"},
        TotalCase{"ThreeSlots",
                  {{Do::Type, "1"},
                   {Do::Enter},
                   {Do::Click, 按钮3},
                   {Do::Click, 按钮4},
                   {Do::Click, 按钮5},
                   {Do::Click, 按钮6}},
                  "1.8"},
        TotalCase{"DecimalsWithoutDrift",
                  {{Do::Fill, 编辑框11, "0.1"}, {Do::Fill, 编辑框12, "0.2"}, {Do::Click, 按钮6}},
                  "0.3"},
        TotalCase{"ALongerChain",
                  {{Do::Fill, 编辑框11, "0.1"},
                   {Do::Fill, 编辑框12, "0.2"},
                   {Do::Fill, 编辑框13, "0.3"},
                   {Do::Click, 按钮6}},
                  "0.6"},
        TotalCase{"NegativeAmount",
                  {{Do::Fill, 编辑框11, "20"}, {Do::Fill, 编辑框13, "-5"}, {Do::Click, 按钮6}},
                  "15"},
        TotalCase{"AWordCountsAsZero",
                  {{Do::Fill, 编辑框11, "tea"}, {Do::Fill, 编辑框12, "7"}, {Do::Click, 按钮6}},
                  "7"},
        TotalCase{"ABoxHeldForASpareFigure",
                  {{Do::Fill, 编辑框13, "4"}, {Do::Fill, 编辑框14, "999"}, {Do::Click, 按钮6}},
                  "4"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunningWindow, TheTotalWaitsForTheNextClick) {
  app().ReplaceText(编辑框11, L"1");
  app().Click(按钮6);
  ASSERT_TRUE(ShowsText(app(), 编辑框14, "1"));
  app().ReplaceText(编辑框11, L"2");
  // The changed amount has shown; the click that would take it in has not come.
  EXPECT_TRUE(ShowsText(app(), 编辑框14, "1"));
  app().Click(按钮6);
  EXPECT_TRUE(ShowsText(app(), 编辑框14, "2"));
  CloseNormally();
}

}  // namespace
}  // namespace e2e
