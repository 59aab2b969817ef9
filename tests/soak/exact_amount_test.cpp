// The soak's exact reference on hand-picked amounts: the reading rule's spellings, the counter's
// way of writing an amount, and where the reference must stay silent.
#include "tests/soak/exact_amount.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace soak {
namespace {

struct Written {
  const char* typed;
  const char* shown;  // the exact value rounded to 13 digits, as the counter writes it
};

class ReadAndShown : public testing::TestWithParam<Written> {};

TEST_P(ReadAndShown, ShowsTheExactValueRoundedTo13Digits) {
  EXPECT_EQ(ExactAmount::Read(GetParam().typed).Shown(), GetParam().shown) << GetParam().typed;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadAndShown,
    testing::Values(
        Written{"6.00", "6"}, Written{"12张", "12"}, Written{"１２", "12"},
        Written{"１．５", "1.5"}, Written{"－５", "-5"}, Written{"　3", "3"}, Written{"\t7", "7"},
        Written{"+5", "5"}, Written{"--5", "0"}, Written{"5.", "5"}, Written{".5", "0.5"},
        Written{"-.", "0"}, Written{"1,000", "1"}, Written{"12 34", "12"}, Written{"3D2", "300"},
        Written{"3e+", "3"}, Written{"3ex", "3"}, Written{"0x1A", "0"}, Written{"自定义", "0"},
        Written{"-0", "0"}, Written{"1234567890123", "1234567890123"},
        Written{"12345678901234", "1.234567890123e+013"},
        Written{"1234567890123.5", "1234567890124"}, Written{"9999999999999.5", "1e+013"},
        Written{"0.0001", "0.0001"}, Written{"0.00001", "1e-005"},
        Written{"-0.000012345", "-1.2345e-005"}, Written{"4.9e-324", "4.9e-324"},
        Written{"2e308", "2e+308"}, Written{"0.33333333333335", "0.3333333333334"}));

TEST(ExactAmount, AddsAndMultipliesWithoutRounding) {
  const auto read = ExactAmount::Read;
  EXPECT_EQ((read("3") * read("0.60")).Shown(), "1.8");
  EXPECT_EQ((read("0.1") + read("0.2") + read("0.3")).Shown(), "0.6");
  EXPECT_EQ((read("100") * read("0.60") + read("6.00")).Shown(), "66");
  EXPECT_EQ((read("1e20") + read("1") - read("1e20")).Shown(), "1");
  EXPECT_EQ((read("-2.5") + read("0.75")).Shown(), "-1.75");
  EXPECT_EQ((read("-1.5") * read("-1.5")).Shown(), "2.25");
  EXPECT_TRUE(read("2.99") < read("3"));
  EXPECT_FALSE(read("3") < read("3.00"));
  EXPECT_TRUE(read("-5") < read("1e-999"));
}

struct Reach {
  const char* name;
  std::vector<const char*> terms;  // added
  std::optional<std::string> shown;
};

class WithinRounding : public testing::TestWithParam<Reach> {};

TEST_P(WithinRounding, TellsOnlyWhereEveryReachableDoubleShowsTheSame) {
  std::vector<ExactAmount> terms;
  ExactAmount sum;
  for (const char* text : GetParam().terms) {
    terms.push_back(ExactAmount::Read(text));
    sum = sum + terms.back();
  }
  EXPECT_EQ(ShownWithinRounding(sum, terms), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Sums, WithinRounding,
    testing::Values(Reach{"plain", {"60", "10", "0.5"}, "70.5"},
                    Reach{"all_empty", {"", "", "自定义"}, "0"},
                    Reach{"tenths", {"0.1", "0.2"}, "0.3"},
                    // The double sum of these shows 5.551115123126e-17, the exact one 0.
                    Reach{"cancel_to_zero", {"0.1", "0.2", "-0.3"}, std::nullopt},
                    // A double keeps 1e20 and loses the 1.
                    Reach{"cancel_far", {"1e20", "1", "-1e20"}, std::nullopt},
                    Reach{"on_a_rounding_boundary", {"0.33333333333335"}, std::nullopt},
                    Reach{"overflow", {"1e308", "1e308"}, std::nullopt},
                    Reach{"beyond_doubles", {"1e999", "5"}, std::nullopt},
                    Reach{"a_tiny_term", {"1e-999", "5"}, "5"}),
    [](const testing::TestParamInfo<Reach>& info) { return info.param.name; });

}  // namespace
}  // namespace soak
