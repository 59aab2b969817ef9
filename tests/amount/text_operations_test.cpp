// The byte-wise text operations on control texts: comparison, emptiness, length and joining,
// with the absent text (a null view) treated as the empty text everywhere.
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "amounts/amount_text.h"
#include "tests/amount/amount_test_support.h"

namespace {

using amount_test::Quoted;
using amounts::CompareText;
using amounts::IsEmptyText;
using amounts::JoinTexts;
using amounts::TextLength;

// A default string_view is the absent text: a null data pointer and size zero.
constexpr std::string_view kAbsent{};

// expected is -1, 0 or 1. The loop also checks the swapped pair for the negated result, so each
// row tests both orders.
struct CompareCase {
  std::string_view a;
  std::string_view b;
  int expected;
};

// Bytes compare as unsigned values, so 0x80 and 0xFF sort after ASCII. A prefix sorts before the
// longer text, and absent equals empty. "0.60" after "0.6" shows the texts are compared, not the
// amounts.
TEST(CompareText, OrdersByUnsignedBytes) {
  const std::vector<CompareCase> cases = {
      {kAbsent, kAbsent, 0},   {"", kAbsent, 0},      {"", "", 0},           {kAbsent, "a", -1},
      {"", "a", -1},           {"a", kAbsent, 1},     {" ", kAbsent, 1},     {"A", "a", -1},
      {"10", "9", -1},         {"abc", "abc", 0},     {"ab", "abc", -1},     {"abd", "abc", 1},
      {"自定义", "自定义", 0}, {"自定义", "自定", 1}, {"自定义", "", 1},     {"\x80", "a", 1},
      {"\xFF", "\x01", 1},     {"\x7F", "\x80", -1},  {"a\xB0", "a\x30", 1}, {"0.60", "0.6", 1},
      {"3.00", "3", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(amount_test::Cat(Quoted(c.a), " against ", Quoted(c.b)));
    EXPECT_EQ(CompareText(c.a, c.b), c.expected);
    EXPECT_EQ(CompareText(c.b, c.a), -c.expected);
  }
}

// one_of_two holds only "a", so the byte 'b' in the buffer after it must not count.
TEST(CompareText, DoesNotReadBeyondTheView) {
  const std::string_view one_of_two("ab", 1);
  EXPECT_EQ(CompareText(one_of_two, "a"), 0);
  EXPECT_EQ(CompareText(one_of_two, "ab"), -1);
  EXPECT_EQ(CompareText(std::string_view("xyz", 0), kAbsent), 0);
}

// A control's text ends at its first zero byte; bytes after it are not part of the text.
TEST(TextOperations, AZeroByteEndsTheText) {
  using namespace std::string_view_literals;
  // Bytes after the first zero byte are ignored by every operation.
  EXPECT_EQ(TextLength("ab\0cd"sv), 2u);
  EXPECT_EQ(CompareText("ab\0x"sv, "ab"), 0);
  EXPECT_EQ(CompareText("ab\0x"sv, "ab\0y"sv), 0);
  // "a\0" is just "a", a prefix of "a\x01", so it sorts first.
  EXPECT_EQ(CompareText("a\0"sv, "a\x01"sv), -1);
  EXPECT_TRUE(IsEmptyText("\0abc"sv));
  // The pieces are cut at their zero bytes to "ab", "e" and "", giving "abe".
  EXPECT_EQ(JoinTexts({"ab\0cd"sv, "e", "\0f"sv}), "abe");
}

// No trimming happens: white space, a full-width space or "0" still make a text non-empty.
TEST(IsEmptyText, OnlyTheEmptyAndTheAbsentTextAreEmpty) {
  EXPECT_TRUE(IsEmptyText(kAbsent));
  EXPECT_TRUE(IsEmptyText(""));
  EXPECT_TRUE(IsEmptyText(std::string_view("abc", 0)));
  for (const std::string_view text : {" ", "\r\n", "\t", "0", "\xA1\xA1", "备注："}) {
    SCOPED_TRACE(Quoted(text));
    EXPECT_FALSE(IsEmptyText(text));
  }
}

// The result is bytes, not characters: "１２张" is three two-byte characters, 6.
TEST(TextLength, CountsBytesNotCharacters) {
  EXPECT_EQ(TextLength(kAbsent), 0u);
  EXPECT_EQ(TextLength(""), 0u);
  EXPECT_EQ(TextLength("0.60"), 4u);
  EXPECT_EQ(TextLength("备注："), 6u);
  EXPECT_EQ(TextLength("１２张"), 6u);
  EXPECT_EQ(TextLength(std::string(100000, '7')), 100000u);
}

struct JoinCase {
  std::initializer_list<std::string_view> pieces;
  std::string_view joined;
};

// No separator is added, and absent pieces add nothing. The first row gives its leading piece's
// expected bytes as escapes.
TEST(JoinTexts, JoinsInOrderWithoutSeparators) {
  const JoinCase cases[] = {
      {{"备注：", "100", "X", "0.60", "+", "6.00"},
       "\xB1\xB8\xD7\xA2\xA3\xBA"
       "100X0.60+6.00"},
      {{"备注：", kAbsent, "X", "0.60", "+", kAbsent}, "备注：X0.60+"},
      {{" a ", "", " b"}, " a  b"},
      {{"only"}, "only"},
      {{kAbsent}, ""},
      {{kAbsent, "", kAbsent}, ""},
      {{"z", "y", "x"}, "zyx"},
  };
  for (const JoinCase& c : cases) EXPECT_EQ(JoinTexts(c.pieces), c.joined) << Quoted(c.joined);
}

// head is "12" and tail is "de"; the bytes around them in the literals must not be copied.
TEST(JoinTexts, TakesExactlyTheBytesOfEachView) {
  const std::string_view head("12345", 2);
  const std::string_view tail = std::string_view("abcdef").substr(3, 2);
  EXPECT_EQ(JoinTexts({head, "-", tail}), "12-de");
}

// The joined size should be 300000 + 1 + 300000 = 600001, with the '|' at index 300000.
TEST(JoinTexts, LongPieces) {
  const std::string piece(300000, 'q');
  const std::string joined = JoinTexts({piece, "|", piece});
  ASSERT_EQ(joined.size(), 600001u);
  EXPECT_EQ(joined.substr(0, 300000), piece);
  EXPECT_EQ(joined[300000], '|');
  EXPECT_EQ(joined.substr(300001), piece);
}

}  // namespace
