// Full-width forms typed with a Chinese input method read as their ASCII counterparts; every
// other two-byte character ends the number.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "amounts/amount_text.h"
#include "tests/amount/amount_test_support.h"

namespace {

using amount_test::Cat;
using amount_test::ExpectReads;
using amount_test::Quoted;
using amount_test::SameAmount;
using amounts::ParseAmount;

// The casts are needed because a brace list may not narrow a non-constant int to char; each int
// becomes one byte of the two-byte character.
std::string TwoBytes(int lead, int trail) {
  return {static_cast<char>(lead), static_cast<char>(trail)};
}

// Texts around a single character that exercise every role it can have in a number.
const std::vector<std::pair<std::string, std::string>> kContexts = {
    {"", "5"},  {"1", "5"}, {"1", "2"}, {"1e", "2"}, {"1.5", "2"}, {"-", "5"},
    {" ", "7"}, {"", ""},   {"12", ""}, {"1d", "3"}, {"2", "e1"},  {"", ".5"},
};

// For every trail byte 0xA1 to 0xFE after lead 0xA3, the text must read exactly as it does with
// the single byte trail - 0x80 in the same place. For example, 0xB1 becomes 0x31, the digit 1, so
// "1" + it + "2" must read as "112". Comparing two parses means the test needs no list of which
// bytes are digits, signs or stop bytes.
TEST(FullWidthFolding, TheFullWidthRowReadsAsTheAsciiCharacters) {
  for (int trail = 0xA1; trail <= 0xFE; ++trail) {
    const std::string full_width = TwoBytes(0xA3, trail);
    const std::string ascii(1, static_cast<char>(trail - 0x80));
    for (const auto& [before, after] : kContexts) {
      SCOPED_TRACE(
          Cat(Quoted(before + full_width + after), " against ", Quoted(before + ascii + after)));
      EXPECT_TRUE(SameAmount(ParseAmount(before + full_width + after),
                             ParseAmount(before + ascii + after)));
    }
  }
}

// These four are the only 0xA1-row characters that IsFolded counts as folded, and each must read
// like its ASCII byte in all twelve contexts.
TEST(FullWidthFolding, SpaceTildeAndStarsFoldToAscii) {
  const std::vector<std::pair<std::string, char>> rows = {
      {"\xA1\xA1", ' '}, {"\xA1\xAB", '~'}, {"\xA1\xEE", '*'}, {"\xA1\xEF", '*'}};
  for (const auto& [full_width, ascii] : rows) {
    for (const auto& [before, after] : kContexts) {
      SCOPED_TRACE(Quoted(before + full_width + after));
      EXPECT_TRUE(SameAmount(ParseAmount(before + full_width + after),
                             ParseAmount(before + ascii + after)));
    }
  }
}

// Folding combines with the ASCII rules. Full-width spaces count as leading white space,
// full-width and ASCII digits mix within one number, and a full-width space or comma inside the
// number ends it, so "１\xA1\xA1２" reads 1.
TEST(FullWidthFolding, AmountsTypedInFullWidth) {
  ExpectReads({
      {"１２", 12.0},
      {"１．５", 1.5},
      {"－５", -5.0},
      {"＋５", 5.0},
      {"０．６０", 0.60},
      {"\xA3\xB0\xA3\xB1\xA3\xB2\xA3\xB3\xA3\xB4\xA3\xB5\xA3\xB6\xA3\xB7\xA3\xB8\xA3\xB9",
       123456789.0},
      {"３ｅ２", 300.0},
      {"３Ｅ２", 300.0},
      {"３ｄ２", 300.0},
      {"３Ｄ２", 300.0},
      {"３ｅ－２", 0.03},
      {"３Ｄ＋２", 300.0},
      {Cat("\xA1\xA1", "3"), 3.0},
      {"\xA1\xA1\xA1\xA1－１２．５", -12.5},
      {Cat(" \xA1\xA1\t\xA1\xA1", "3"), 3.0},
      {"１２张", 12.0},
      {"１２，３４５", 12.0},
      {Cat("１\xA1\xA1", "２"), 1.0},
      {"1２.５e1", 125.0},
      {"－０", -0.0},
      {"～５", 0.0},
      {"５～", 5.0},
      {"☆５", 0.0},
      {"５★", 5.0},
      {"３ｅ", 3.0},
      {"３ｅｘ", 3.0},
      {"－－５", 0.0},
      {"．", 0.0},
  });
}

// A lead byte takes the byte after it whatever that byte is, and a lead byte at the very end
// is dropped rather than read past.
TEST(FullWidthFolding, LeadBytesAndTheirTrailBytes) {
  // A lead byte takes the next byte as its trail even when that byte is ASCII. In "\xA3" + "5" the
  // 5 is swallowed, and the pair is not a folded character, so nothing is read. In "\xA3\xA3\xB5"
  // the first two bytes pair up and stop the reading before the B5.
  ExpectReads({
      {"\xA3", 0.0},
      {"1\xA3", 1.0},
      {"12\xA3\xB3", 123.0},
      {"\xA3\xB1\xA3", 1.0},
      {Cat("\xA3\xB1", "2"), 12.0},
      {Cat("1\xA3", "3"), 1.0},
      {Cat("\xA3", "5"), 0.0},
      {Cat("\x81", "5"), 0.0},
      {Cat("\xA3\xA0", "5"), 0.0},
      {Cat("\xA3\xFF", "5"), 0.0},
      {Cat("\xA3\x80", "5"), 0.0},
      {"\xA1\xA3\xB5", 0.0},
      {"\xA3\xA3\xB5", 0.0},
      {"\xA1\xA1\xA3", 0.0},
      {"7\xA1", 7.0},
      {"7\xFF", 7.0},
  });
}

// Mirrors the folding rows tested above: the whole 0xA3 row from 0xA1 to 0xFE, plus four
// characters of the 0xA1 row.
bool IsFolded(int lead, int trail) {
  if (lead == 0xA3) return trail >= 0xA1 && trail <= 0xFE;
  return lead == 0xA1 && (trail == 0xA1 || trail == 0xAB || trail == 0xEE || trail == 0xEF);
}

// Each of the 128 × 192 unfolded pairs is tried in three places. At the start it leaves no number.
// After "-5" it ends the number. After "2e" it leaves the exponent incomplete, so only 2 is read.
// ASSERT stops at the first failing pair rather than reporting thousands.
TEST(FullWidthFolding, EveryOtherTwoByteCharacterEndsTheNumber) {
  for (int lead = 0x80; lead <= 0xFF; ++lead) {
    for (int trail = 0x40; trail <= 0xFF; ++trail) {
      if (IsFolded(lead, trail)) continue;
      const std::string character = TwoBytes(lead, trail);
      SCOPED_TRACE(Quoted(character));
      // EXPECT-style == against 0.0 also accepts -0.0, so this does not check the sign of the
      // zero.
      ASSERT_EQ(ParseAmount(character + "5"), 0.0);
      ASSERT_TRUE(SameAmount(ParseAmount(Cat("-5", character, "5")), -5.0));
      ASSERT_TRUE(SameAmount(ParseAmount(Cat("2e", character, "5")), 2.0));
    }
  }
}

}  // namespace
