// The price box and its three check boxes: black and white, colour, double-sided, or a price of
// the operator's own.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/scenario/counter.h"

namespace scenario {
namespace {

// The price table itself, every way through the three check boxes, is
// tests/tables/price_presets.cpp.

const char* const kCustom = "自定义";

using CustomPrice = Counter;

TEST_F(CustomPrice, ClickingIntoTheMarkEmptiesItAndEnterMovesOnWithoutComputing) {
  ChargeFor("10");
  ASSERT_EQ(desk.Text(编辑框3), "6");
  desk.Click(选择框5);
  ASSERT_EQ(desk.Focus(), 编辑框6);

  desk.Click(编辑框6);
  EXPECT_EQ(desk.Text(编辑框6), "");
  EXPECT_EQ(desk.Focus(), 编辑框6);
  desk.Type("0.5");
  desk.Press(Key::Enter);
  EXPECT_EQ(desk.Text(编辑框6), "0.5");
  EXPECT_EQ(desk.TextColor(编辑框6), kRed);
  EXPECT_EQ(desk.Focus(), 编辑框5);
  EXPECT_EQ(desk.Text(编辑框3), "6") << "Enter in the price box computes nothing";
  EXPECT_EQ(desk.Events().back().result, app::Result::False) << "Enter never reaches the box";

  // A click into a typed price leaves it alone; the next Enter in the count uses it.
  desk.Click(编辑框6);
  EXPECT_EQ(desk.Text(编辑框6), "0.5");
  desk.Press(Key::Enter);
  desk.Press(Key::Enter);
  EXPECT_EQ(desk.Text(编辑框3), "5");
}

// Clearing the black-and-white mark writes the custom mark and leaves the caret in front of it:
// keys typed without a click go before the mark, and the price reads as what was typed.
TEST_F(CustomPrice, KeysTypedWithoutAClickGoInFrontOfTheMark) {
  ChargeFor("10");
  desk.Click(选择框5);
  ASSERT_EQ(desk.Focus(), 编辑框6);
  ASSERT_EQ(desk.Text(编辑框6), kCustom);

  desk.Type("0.5");
  EXPECT_EQ(desk.Text(编辑框6), std::string("0.5") + kCustom);
  desk.Press(Key::Enter);
  ASSERT_EQ(desk.Focus(), 编辑框5);
  desk.Press(Key::Enter);
  EXPECT_EQ(desk.Text(编辑框3), "5");
}

TEST_F(CustomPrice, DoubleSidedLeavesATypedPriceAloneUntilAKindIsTicked) {
  desk.Click(选择框5);
  desk.Click(编辑框6);
  desk.Type("1.2");
  desk.Click(选择框1);
  EXPECT_EQ(desk.Text(编辑框6), "1.2");
  EXPECT_EQ(desk.Checked(选择框1), 1);
  EXPECT_FALSE(desk.Disabled(编辑框6));

  desk.Click(选择框5);
  EXPECT_EQ(desk.Text(编辑框6), "0.60");
  EXPECT_EQ(desk.TextColor(编辑框6), kBlack);
  EXPECT_TRUE(desk.Disabled(编辑框6));
  EXPECT_EQ(desk.Checked(选择框1), 0);
}

TEST_F(CustomPrice, OtherKeysInThePriceBoxAreTypedNormally) {
  desk.Click(选择框6);
  desk.Click(选择框6);
  desk.Click(编辑框6);
  desk.Type("2.5\xA3\xB0");  // a full-width zero at the end
  EXPECT_EQ(desk.Text(编辑框6), "2.5\xA3\xB0");
  EXPECT_EQ(desk.Focus(), 编辑框6);
}

TEST_F(CustomPrice, TheDoubleSidedChoiceIsNotCarriedOverToColour) {
  desk.Click(选择框1);
  ASSERT_EQ(desk.Text(编辑框6), "0.90");
  desk.Click(选择框6);
  EXPECT_EQ(desk.Text(编辑框6), "3.00");
  EXPECT_EQ(desk.Checked(选择框5), 0);
  EXPECT_EQ(desk.Checked(选择框1), 0);
  desk.Click(选择框1);
  EXPECT_EQ(desk.Text(编辑框6), "4.00");
}

// Space on a focused check box works like a click.
TEST_F(CustomPrice, SpaceOnTheFocusedCheckBoxSwitchesThePriceLikeAClick) {
  desk.Press(Key::Tab);  // 编辑框3: the price box is disabled and left out
  desk.Press(Key::Tab);  // 按钮2
  desk.Press(Key::Tab);  // 选择框5
  desk.Press(Key::Tab);  // 选择框6
  ASSERT_EQ(desk.Focus(), 选择框6);
  desk.Press(Key::Space);
  EXPECT_EQ(desk.Text(编辑框6), "3.00");
  EXPECT_EQ(desk.Focus(), 编辑框5);
}

}  // namespace
}  // namespace scenario
