// Where extended and plain double arithmetic part ways. The 64-bit and the 32-bit x86 builds
// must agree to the bit here: the 32-bit build runs every double expression on the x87 unit at
// the 64-bit significand that start-up sets, its standard library's conversions included, so a
// decimal read with one multiplication or division could be rounded twice. (The charges and
// totals whose texts depend on exactly where the arithmetic rounds to a double are in
// amount_arithmetic_test.cpp.)
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "amounts/amount_arithmetic.h"
#include "amounts/amount_text.h"
#include "tests/amount/amount_test_support.h"

namespace {

using amount_test::SameAmount;
using amounts::FormatAmount;
using amounts::ParseAmount;
using amounts::SumAmounts;

// x87 control words: what a new Windows thread starts with (53-bit significand), and one with a
// 24-bit significand rounding toward zero, which shares no field with the start-up state.
constexpr unsigned short kNewThreadControlWord = 0x027F;
constexpr unsigned short kSingleTowardZeroControlWord = 0x0C7F;
constexpr unsigned short kStartUpControlWord = 0x037F;

unsigned short ControlWord() {
  unsigned short control_word = 0;
  __asm__ volatile("fnstcw %0" : "=m"(control_word));
  return control_word;
}

void LoadControlWord(unsigned short control_word) {
  __asm__ volatile("fldcw %0" : : "m"(control_word));
}

// Each test starts from a new thread's precision and resets as start-up does, so every result
// below also shows that the reset brings back the 64-bit significand.
class X87Precision : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadControlWord(kNewThreadControlWord);
    amounts::ResetFloatingPoint();
  }
  void TearDown() override { amounts::ResetFloatingPoint(); }
};

struct ReadCase {
  const char* text;
  double nearest;  // the compiler's own correctly rounded reading of the same decimal
};

// Each decimal is m × 10^k with m below 2^53 and k at most 22, the shape a conversion reads with
// one multiplication or division of two exact doubles. Done at a 64-bit significand and stored,
// that one operation lands one unit away from the nearest double for every text here: the
// standard library multiplies so for the first group, and a quick quotient would divide so for
// the second.
TEST_F(X87Precision, DecimalsReadAsTheNearestDouble) {
  const std::vector<ReadCase> cases = {
      // One multiplication.
      {"1001096165003e11", 1001096165003e11},
      {"1.001096165003e23", 1.001096165003e23},
      {"74933878e18", 74933878e18},
      {"3344711209e18", 3344711209e18},
      {"92335301394e17", 92335301394e17},
      {"543051346063839e8", 543051346063839e8},
      {"5.43051346063839e22", 5.43051346063839e22},
      {"25291948402955e20", 25291948402955e20},
      {"-440057807811918e22", -440057807811918e22},
      {"6092529531441652e12", 6092529531441652e12},
      {"1.47362404192e+028", 1.47362404192e+028},
      {"７４９３３８７８ｅ１８", 74933878e18},
      // One division.
      {"0.002877", 0.002877},
      {"0.0010549", 0.0010549},
      {"9.8099634", 9.8099634},
      {"28.67193638", 28.67193638},
      {"0.0006480945", 0.0006480945},
      {"4.91e-6", 4.91e-6},
      {"1901529e-14", 1901529e-14},
      {"950809457958366e-14", 950809457958366e-14},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(amount_test::Quoted(c.text));
    EXPECT_TRUE(SameAmount(ParseAmount(c.text), c.nearest));
  }
}

// Reading switches the x87 unit to a double's significand for its conversion; whatever the
// control word was, it is the same afterwards, and the arithmetic keeps its 64 bits.
TEST_F(X87Precision, ReadingLeavesTheControlWordAsItWas) {
  for (const unsigned short before :
       {kStartUpControlWord, kNewThreadControlWord, kSingleTowardZeroControlWord}) {
    SCOPED_TRACE(before);
    LoadControlWord(before);
    ParseAmount("1001096165003e11");
    ParseAmount("0.60");
    EXPECT_EQ(ControlWord(), before);
  }
  amounts::ResetFloatingPoint();
  const double sixteen = ParseAmount("1e16");
  EXPECT_EQ(FormatAmount(SumAmounts({sixteen, 1, 1, -sixteen})), "2");
}

}  // namespace
