// The print charge (sheets times price, plus the layout fee when it is on) and the fee floor that
// the timer keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/scenario/counter.h"
#include "tests/soak/on_sim.h"
#include "tests/tables/tables.h"

namespace scenario {
namespace {

// The charge table itself is tests/tables/print_charge.cpp; what only the simulated desktop can
// tell of it is checked here.
TEST(PrintCharge, EnterInTheSheetCountNeverReachesTheBox) {
  for (const tables::Row& row : tables::PrintChargeRows()) {
    if (row.actions.back().what != soak::Do::Enter) continue;
    sim::Desktop desk;
    desk.Start();
    for (const soak::Action& action : row.actions) soak::Carry(desk, action);
    const auto last_key =
        std::find_if(desk.Events().rbegin(), desk.Events().rend(),
                     [](const auto& e) { return e.event == app::Event::KeyDown; });
    ASSERT_NE(last_key, desk.Events().rend()) << row.name;
    EXPECT_EQ(last_key->control, 编辑框5) << row.name;
    EXPECT_EQ(last_key->args.key_code, app::kKeyEnter) << row.name;
    EXPECT_EQ(last_key->result, app::Result::False) << row.name;
  }
}

using LayoutFee = Counter;

TEST_F(LayoutFee, AFeeTypedWhileTheFeeIsOffIsNotUsed) {
  Fill(编辑框7, "5");
  ChargeFor("100");
  EXPECT_EQ(desk.Text(编辑框3), "60");
}

TEST_F(LayoutFee, TickingReplacesAnyFeeWithSixInBlueAndClearingWithZeroInBlack) {
  Fill(编辑框7, "1.5");
  desk.Click(选择框7);
  EXPECT_EQ(desk.Text(编辑框7), "6.00");
  EXPECT_EQ(desk.TextColor(编辑框7), kBlue);
  EXPECT_FALSE(desk.Disabled(编辑框7));
  EXPECT_EQ(desk.Focus(), 编辑框5);

  desk.Click(选择框7);
  EXPECT_EQ(desk.Checked(选择框7), 0);
  EXPECT_EQ(desk.Text(编辑框7), "0");
  EXPECT_EQ(desk.TextColor(编辑框7), kBlack);
  EXPECT_FALSE(desk.Disabled(编辑框7));
  EXPECT_EQ(desk.Focus(), 定位编辑框1);

  // The box stays editable while the fee is off.
  Fill(编辑框7, "4");
  EXPECT_EQ(desk.Text(编辑框7), "4");
}

// The fee floor.

struct FloorCase {
  const char* name;
  bool fee_on;
  std::string fee;
  std::string fee_after;
  bool warned;
  friend void PrintTo(const FloorCase& c, std::ostream* out) { *out << c.name; }
};

class FeeFloor : public Counter, public testing::WithParamInterface<FloorCase> {};

TEST_P(FeeFloor, WithinASecondAFeeBelowThreeBecomesThreeWithOneWarning) {
  const FloorCase& c = GetParam();
  if (c.fee_on) desk.Click(选择框7);
  Fill(编辑框7, c.fee);
  desk.Advance(1000);
  desk.Advance(3000);  // later ticks find nothing more to do

  EXPECT_EQ(desk.Text(编辑框7), c.fee_after);
  if (c.warned) {
    EXPECT_EQ(desk.InfoBoxes(), (std::vector<sim::InfoBox>{{"排版费用不低于3元！！！", "警告"}}));
  } else {
    EXPECT_TRUE(desk.InfoBoxes().empty());
  }
  EXPECT_EQ(desk.Focus(), 编辑框7) << "the floor moves no focus";
  EXPECT_EQ(desk.Text(编辑框3), "") << "the floor computes no charge";
}

INSTANTIATE_TEST_SUITE_P(
    Fees, FeeFloor,
    testing::Values(
        FloorCase{
            .name = "below", .fee_on = true, .fee = "2.99", .fee_after = "3.00", .warned = true},
        FloorCase{.name = "zero", .fee_on = true, .fee = "0", .fee_after = "3.00", .warned = true},
        FloorCase{
            .name = "negative", .fee_on = true, .fee = "-5", .fee_after = "3.00", .warned = true},
        FloorCase{.name = "empty", .fee_on = true, .fee = "", .fee_after = "3.00", .warned = true},
        FloorCase{
            .name = "no_number", .fee_on = true, .fee = "abc", .fee_after = "3.00", .warned = true},
        FloorCase{.name = "just_beyond_the_tolerance",
                  .fee_on = true,
                  .fee = "2.9999998",
                  .fee_after = "3.00",
                  .warned = true},
        FloorCase{.name = "three", .fee_on = true, .fee = "3", .fee_after = "3", .warned = false},
        FloorCase{.name = "three_with_cents",
                  .fee_on = true,
                  .fee = "3.00",
                  .fee_after = "3.00",
                  .warned = false},
        FloorCase{.name = "within_the_tolerance",
                  .fee_on = true,
                  .fee = "2.9999999999",
                  .fee_after = "2.9999999999",
                  .warned = false},
        FloorCase{.name = "ten", .fee_on = true, .fee = "10", .fee_after = "10", .warned = false},
        FloorCase{.name = "full_width_three",
                  .fee_on = true,
                  .fee = "\xA3\xB3",
                  .fee_after = "\xA3\xB3",
                  .warned = false},
        FloorCase{
            .name = "off_one", .fee_on = false, .fee = "1", .fee_after = "1", .warned = false},
        FloorCase{
            .name = "off_empty", .fee_on = false, .fee = "", .fee_after = "", .warned = false},
        FloorCase{.name = "off_no_number",
                  .fee_on = false,
                  .fee = "abc",
                  .fee_after = "abc",
                  .warned = false}),
    [](const testing::TestParamInfo<FloorCase>& info) { return info.param.name; });

TEST_F(LayoutFee, TheWarningComesWithTheFeeAlreadyRaisedAndTicksInsideItWarnNoMore) {
  Fill(编辑框5, "100");
  FeeOn("2");
  desk.Click(按钮2);
  ASSERT_EQ(desk.Text(编辑框3), "62");
  const std::optional<Control> focus = desk.Focus();

  std::string fee_while_open;
  desk.SetModalLoop([&](sim::Desktop& d, const sim::InfoBox&) {
    fee_while_open = d.Text(编辑框7);
    d.Advance(5000);  // the operator takes a while to press OK
  });
  desk.Advance(1000);

  EXPECT_EQ(fee_while_open, "3.00");
  EXPECT_EQ(WarningsShown(), 1);
  EXPECT_EQ(desk.MostBoxesOpen(), 1);
  int nested_ticks = 0;
  for (const sim::RaisedEvent& event : desk.Events()) {
    nested_ticks += event.event == app::Event::TimerTick && event.depth > 0;
  }
  EXPECT_EQ(nested_ticks, 5);
  EXPECT_EQ(desk.Text(编辑框3), "62") << "the charge made with the low fee stays until recomputed";
  EXPECT_EQ(desk.Focus(), focus);

  desk.Click(按钮2);
  EXPECT_EQ(desk.Text(编辑框3), "63");
}

TEST_F(LayoutFee, AFeeLoweredAgainAfterTheWarningIsRaisedAgain) {
  FeeOn("1");
  desk.Advance(1000);
  Fill(编辑框7, "2.5");
  desk.Advance(1000);
  EXPECT_EQ(desk.Text(编辑框7), "3.00");
  EXPECT_EQ(WarningsShown(), 2);
  EXPECT_EQ(desk.MostBoxesOpen(), 1);
}

}  // namespace
}  // namespace scenario
