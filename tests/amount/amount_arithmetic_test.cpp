// Arithmetic on amounts: products and sums carried with a 64-bit significand and rounded to a
// double where they are stored, the grand total's running sum rounded once, and the fee floor.
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "amounts/amount_arithmetic.h"
#include "amounts/amount_text.h"
#include "tests/amount/amount_test_support.h"

namespace {

using amount_test::Describe;
using amount_test::SameAmount;
using amounts::AddAmounts;
using amounts::FormatAmount;
using amounts::IsBelowFloor;
using amounts::MultiplyAmounts;
using amounts::ParseAmount;
using amounts::SumAmounts;

// Plain double arithmetic, each operation rounded once to a double (on the x87 unit too), on
// operands the compiler cannot see.
double PlainSum(const std::vector<double>& addends) {
  const amounts::PlainDoubleRounding plain_rounding;
  volatile double sum = 0;
  for (const double addend : addends) sum = sum + addend;
  return sum;
}

double PlainCharge(double count, double price, double fee) {
  const amounts::PlainDoubleRounding plain_rounding;
  volatile double product = count * price;
  volatile double charge = product + fee;
  return charge;
}

class AmountArithmetic : public ::testing::Test {
 protected:
  void SetUp() override { amounts::ResetFloatingPoint(); }
  void TearDown() override { amounts::ResetFloatingPoint(); }
};

struct ChargeCase {
  const char* count;
  const char* price;
  const char* fee;
  const char* shown;
  const char* shown_by_plain_doubles = nullptr;  // where plain doubles part ways
};

// The print charge: count × price rounded to a double from its extended value, then the fee
// added. A fee that takes the charge back to about zero shows the last bit of the product.
TEST_F(AmountArithmetic, PrintChargesAsShown) {
  const std::vector<ChargeCase> cases = {
      {"100", "0.60", "0", "60"},
      {"3", "0.6", "0", "1.8"},
      {"7", "0.35", "0", "2.45"},
      {"1000", "1.10", "0", "1100"},
      {"250", "0.60", "6.00", "156"},
      {"12", "2.5", "3.00", "33"},
      {"33", "0.15", "0", "4.95"},
      {"3", "0.1", "0", "0.3"},
      {"0", "0.60", "3.00", "3"},
      {"", "0.60", "", "0"},
      {"-2", "0.6", "0", "-1.2"},
      {"1e300", "1e300", "0", "1.#INF"},
      {"100", "自定义", "3", "3"},
      {"2073", "1.99", "-4125.27", "0", "-9.094947017729e-013"},
      {"2053", "31.95", "-65593.35", "0", "-1.455191522837e-011"},
      {"1001096165003", "1e11", "-1.001096165003e23", "16777216", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(amount_test::Cat(c.count, " x ", c.price, " + ", c.fee));
    const double count = ParseAmount(c.count);
    const double price = ParseAmount(c.price);
    const double fee = ParseAmount(c.fee);
    EXPECT_EQ(FormatAmount(AddAmounts(MultiplyAmounts(count, price), fee)), c.shown);
    if (c.shown_by_plain_doubles) {
      EXPECT_EQ(FormatAmount(PlainCharge(count, price, fee)), c.shown_by_plain_doubles);
    }
  }
}

TEST_F(AmountArithmetic, OverflowAndInvalidResultsTravelOn) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(FormatAmount(MultiplyAmounts(1e300, 1e10)), "1.#INF");
  EXPECT_EQ(FormatAmount(MultiplyAmounts(-1e300, 1e10)), "-1.#INF");
  EXPECT_EQ(FormatAmount(AddAmounts(inf, -inf)), "-1.#IND");
  EXPECT_EQ(FormatAmount(MultiplyAmounts(0, inf)), "-1.#IND");
  EXPECT_EQ(FormatAmount(SumAmounts({1, inf, 2, -inf, 3, 4})), "-1.#IND");
  // The double range ends where the extended one does not: the stored sum overflows.
  EXPECT_EQ(FormatAmount(SumAmounts({1.5e308, 1.5e308, -1.5e308, 0, 0, 0})), "1.5e+308");
  EXPECT_EQ(FormatAmount(AddAmounts(1.5e308, 1.5e308)), "1.#INF");
}

// The grand total keeps its running sum extended through all the additions.
TEST_F(AmountArithmetic, TheRunningSumIsRoundedOnceAtTheEnd) {
  const std::vector<double> cancelling = {1e17, 1, 1, 1, 1, -1e17};
  EXPECT_EQ(FormatAmount(SumAmounts({1e17, 1, 1, 1, 1, -1e17})), "4");
  EXPECT_EQ(FormatAmount(PlainSum(cancelling)), "0");

  // 0.1 + 0.2 + 0.3 rounded once is exactly the double nearest 0.6; step by step it is not.
  EXPECT_TRUE(SameAmount(SumAmounts({0.1, 0.2, 0.3}), 0.6));
  EXPECT_FALSE(SameAmount(PlainSum({0.1, 0.2, 0.3}), 0.6));
  EXPECT_EQ(FormatAmount(SumAmounts({0.1, 0.2, 0.3})), "0.6");
}

struct TotalCase {
  std::vector<const char*> amounts;
  const char* shown;
  const char* shown_by_plain_doubles = nullptr;  // where plain doubles part ways
};

// The grand total carries its running sum at 64 bits and rounds it once: a refund that cancels
// the other amounts leaves what the extended sum kept.
TEST_F(AmountArithmetic, GrandTotalsAsShown) {
  const std::vector<TotalCase> cases = {
      {{"60", "", "", "10", "", ""}, "70"},
      {{"60", "1.8", "0", "10", "0.6", "0.3"}, "72.7"},
      {{"0.1", "0.2", "0.3", "", "", ""}, "0.6"},
      {{"", "", "", "", "", ""}, "0"},
      {{"1.8", "-1.8", "自定义", "12张", "１２", "abc"}, "24"},
      {{"9999999999999", "1", "", "", "", ""}, "1e+013"},
      {{"0.1", "0.2", "-0.3", "", "", ""}, "2.775557561563e-017", "5.551115123126e-017"},
      {{"19.99", "0.01", "-20", "", "", ""}, "-1.562985851855e-015", "0"},
      {{"1e16", "1", "1", "-1e16", "", ""}, "2", "0"},
      {{"4125.27", "0.01", "-4125.28", "", "", ""}, "6.910028105267e-013", "9.094947017729e-013"},
      {{"0.7", "0.1", "0.1", "0.1", "-1", ""}, "-2.775557561563e-017", "-1.110223024625e-016"},
      {{"60", "1.8", "0.3", "-62.1", "", ""}, "-1.387778780781e-015", "-7.105427357601e-015"},
  };
  for (const auto& c : cases) {
    std::string trace;
    std::vector<double> amounts;
    for (const char* text : c.amounts) {
      trace.append(text).append(" ");
      amounts.push_back(ParseAmount(text));
    }
    SCOPED_TRACE(trace);
    const double total =
        SumAmounts({amounts[0], amounts[1], amounts[2], amounts[3], amounts[4], amounts[5]});
    EXPECT_EQ(FormatAmount(total), c.shown);
    if (c.shown_by_plain_doubles) {
      EXPECT_EQ(FormatAmount(PlainSum(amounts)), c.shown_by_plain_doubles);
    }
  }
}

struct FloorCase {
  double fee;
  bool below;
};

// The fee counts as below the floor of 3 only when fee - 3 < -1e-7. The double nearest
// 2.9999999 lies a little above 2.9999999, so that fee is not below; 2.99999989 is.
TEST_F(AmountArithmetic, TheFeeFloorAllowsATinyShortfall) {
  const std::vector<FloorCase> cases = {
      {3.0, false},
      {2.9999999, false},
      {2.99999999, false},
      {2.9999999999, false},
      {10.0, false},
      {2.99999989, true},
      {2.9999998, true},
      {2.99, true},
      {0.0, true},
      {-5.0, true},
      {-0.0, true},
      {std::numeric_limits<double>::infinity(), false},
      {-std::numeric_limits<double>::infinity(), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(amount_test::Cat("fee ", Describe(c.fee)));
    EXPECT_EQ(IsBelowFloor(c.fee, 3.0, 1e-7), c.below);
  }
}

// Whatever state another piece of code left the floating-point unit in (53-bit precision,
// rounding toward zero), the reset brings back round to nearest with a 64-bit significand.
TEST_F(AmountArithmetic, ResetRestoresExtendedPrecisionAndRoundToNearest) {
  const unsigned short double_precision_toward_zero = 0x0E7F;
  const unsigned int sse_toward_zero = 0x7F80;
  __asm__ volatile("fldcw %0" : : "m"(double_precision_toward_zero));
  __asm__ volatile("ldmxcsr %0" : : "m"(sse_toward_zero));
  amounts::ResetFloatingPoint();
  EXPECT_EQ(FormatAmount(SumAmounts({1e17, 1, 1, 1, 1, -1e17})), "4");
  EXPECT_TRUE(SameAmount(AddAmounts(0.1, 0.2), 0.30000000000000004));
  EXPECT_TRUE(SameAmount(PlainSum({0.1, 0.2}), 0.30000000000000004));
}

}  // namespace
