#include "amounts/amount_text.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <system_error>

#include "amounts/amount_arithmetic.h"

// Literals here stay ASCII: the fuzz targets build this file with clang, which cannot compile
// narrow literals to GBK.

namespace amounts {
namespace {

constexpr int kEndOfText = -1;
// A two-byte character that folding leaves in place: it ends any number.
constexpr int kUnfoldedWide = 0x100;

// The full-width forms the counter accepts in place of ASCII: the ideographic space, the
// full-width tilde, the two stars, and the whole full-width row A3 A1..A3 FE (digits, signs,
// point, letters), which mirrors ASCII 0x21..0x7E.
int FoldWide(unsigned char lead, unsigned char trail) {
  if (lead == 0xA1) {
    switch (trail) {
      case 0xA1:
        return 0x20;
      case 0xAB:
        return 0x7E;
      case 0xEE:
      case 0xEF:
        return 0x2A;
      default:
        return kUnfoldedWide;
    }
  }
  if (lead == 0xA3 && trail >= 0xA1 && trail <= 0xFE) return trail - 0x80;
  return kUnfoldedWide;
}

bool IsSpace(int c) {
  return c == 0x20 || (c >= 0x09 && c <= 0x0D);
}
bool IsDigit(int c) {
  return c >= '0' && c <= '9';
}
bool IsExponentLetter(int c) {
  return c == 'e' || c == 'E' || c == 'd' || c == 'D';
}

// Pasted texts can hold megabytes of digits or spaces; these look at eight bytes at a time.
std::uint64_t EightBytes(const unsigned char* p) {
  std::uint64_t bytes;
  std::memcpy(&bytes, p, sizeof bytes);
  return bytes;
}
bool AreEightDigits(const unsigned char* p) {
  // Each byte 0x30..0x39 has the high nibble 3, and adding 6 keeps it 3.
  const std::uint64_t bytes = EightBytes(p);
  constexpr std::uint64_t kHigh = 0xF0F0F0F0F0F0F0F0;
  return ((bytes & kHigh) | (((bytes + 0x0606060606060606) & kHigh) >> 4)) == 0x3333333333333333;
}
bool AreEightSpaces(const unsigned char* p) {
  return EightBytes(p) == 0x2020202020202020;
}

// Walks a text as its folded copy would read, one character at a time, without making the
// copy: a number only ever reads a beginning of it, however long the text is. The text ends at
// its first zero byte, as the controls hand it over.
class FoldedText {
 public:
  explicit FoldedText(std::string_view text)
      : here_(reinterpret_cast<const unsigned char*>(text.data())), end_(here_ + text.size()) {
    Load();
  }
  int Current() const { return current_; }
  void Advance() {
    here_ += width_;
    Load();
  }

  // Skips the run of digits that starts here, ASCII or full-width, and tells how long it was.
  // Pasted texts can hold megabytes of them; this is the loop that sees each one.
  std::int64_t SkipDigits() {
    const unsigned char* p = here_;
    std::int64_t count = 0;
    for (; end_ - p >= 8 && AreEightDigits(p); p += 8) count += 8;
    for (;; ++count) {
      if (p != end_ && IsDigit(*p)) {
        ++p;
      } else if (end_ - p >= 2 && p[0] == 0xA3 && p[1] >= 0xB0 && p[1] <= 0xB9) {
        p += 2;
      } else {
        break;
      }
    }
    here_ = p;
    Load();
    return count;
  }

  // Skips white space, ASCII or the ideographic space.
  void SkipSpaces() {
    const unsigned char* p = here_;
    for (; end_ - p >= 8 && AreEightSpaces(p); p += 8) {
    }
    for (;;) {
      if (p != end_ && IsSpace(*p)) {
        ++p;
      } else if (end_ - p >= 2 && p[0] == 0xA1 && p[1] == 0xA1) {
        p += 2;
      } else {
        break;
      }
    }
    here_ = p;
    Load();
  }

 private:
  void Load() {
    width_ = 0;
    current_ = kEndOfText;
    if (here_ == end_ || *here_ == 0) return;
    if (*here_ < 0x80) {
      current_ = *here_;
      width_ = 1;
    } else if (end_ - here_ >= 2 && here_[1] != 0) {
      current_ = FoldWide(here_[0], here_[1]);
      width_ = 2;
    }  // else a lead byte at the very end, which is dropped
  }

  const unsigned char* here_;  // the current character
  const unsigned char* end_;
  int current_ = kEndOfText;
  int width_ = 0;
};

constexpr int kMaxSignificantDigits = 24;
constexpr int kExponentLimit = 5200;  // beyond it: an infinity, or zero

// The number read from a text: value = digits × 10^scale.
struct DecimalNumber {
  bool found = false;  // the mantissa had at least one digit
  bool negative = false;
  char digits[kMaxSignificantDigits] = {};
  int digit_count = 0;
  std::int64_t scale = 0;
};

void ReadMantissa(FoldedText& text, DecimalNumber& number) {
  bool after_point = false;
  for (;;) {
    const int c = text.Current();
    if (c == '.' && !after_point) {
      after_point = true;
      text.Advance();
      continue;
    }
    if (!IsDigit(c)) return;
    number.found = true;
    if (number.digit_count == kMaxSignificantDigits) {
      // Digits beyond the 24th still count toward the magnitude before the point; after it
      // they are dropped.
      const std::int64_t skipped = text.SkipDigits();
      if (!after_point) number.scale += skipped;
      continue;
    }
    const bool leading_zero = c == '0' && number.digit_count == 0;
    if (!leading_zero) number.digits[number.digit_count++] = static_cast<char>(c);
    if (after_point) --number.scale;
    text.Advance();
  }
}

// An exponent letter counts only with a complete exponent behind it; the written value is read
// up to 5201, which already lies beyond every limit.
std::int64_t ReadExponent(FoldedText& text) {
  if (!IsExponentLetter(text.Current())) return 0;
  FoldedText lookahead = text;
  lookahead.Advance();
  bool negative = false;
  if (lookahead.Current() == '+' || lookahead.Current() == '-') {
    negative = lookahead.Current() == '-';
    lookahead.Advance();
  }
  if (!IsDigit(lookahead.Current())) return 0;
  std::int64_t value = 0;
  for (; IsDigit(lookahead.Current()); lookahead.Advance()) {
    value = std::min<std::int64_t>(value * 10 + (lookahead.Current() - '0'), kExponentLimit + 1);
  }
  text = lookahead;
  return negative ? -value : value;
}

DecimalNumber ReadNumber(std::string_view text) {
  FoldedText folded(text);
  folded.SkipSpaces();
  DecimalNumber number;
  if (folded.Current() == '+' || folded.Current() == '-') {
    number.negative = folded.Current() == '-';
    folded.Advance();
  }
  ReadMantissa(folded, number);
  if (number.found) number.scale += ReadExponent(folded);
  return number;
}

double Signed(bool negative, double magnitude) {
  return negative ? -magnitude : magnitude;
}

// Up to 15 digits and a power of ten up to 10^22 are both exact doubles, so one multiplication
// or division rounds correctly: the common amounts ("0.60", "100") need no more. Where double
// expressions are evaluated at a wider precision (the x87 unit), the one rounding would become
// two, so the general conversion serves there.
bool TryExactQuotient(const DecimalNumber& number, double& magnitude) {
#if defined(FLT_EVAL_METHOD) && FLT_EVAL_METHOD == 0
  static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                            1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  constexpr int kMaxExactDigits = 15;
  constexpr int kMaxExactPower = 22;
  if (number.digit_count > kMaxExactDigits || number.scale < -kMaxExactPower ||
      number.scale > kMaxExactPower) {
    return false;
  }
  std::int64_t digits = 0;
  for (int i = 0; i < number.digit_count; ++i) digits = digits * 10 + (number.digits[i] - '0');
  const double power = kPowersOfTen[number.scale < 0 ? -number.scale : number.scale];
  magnitude =
      number.scale < 0 ? static_cast<double>(digits) / power : static_cast<double>(digits) * power;
  return true;
#else
  (void)number;
  (void)magnitude;
  return false;
#endif
}

// At most 24 digits, 'e', a sign and five exponent digits: std::from_chars rounds correctly and
// does not look at the C locale.
double ConvertDecimal(const DecimalNumber& number, std::int64_t exponent) {
  char buffer[kMaxSignificantDigits + 16];
  char* end = std::copy_n(number.digits, number.digit_count, buffer);
  *end++ = 'e';
  end = std::to_chars(end, buffer + sizeof buffer, number.scale).ptr;
  double magnitude = 0.0;
  std::from_chars_result result;
  {
    // Short decimals with a positive exponent are read with one multiplication of two doubles,
    // which must round once.
    const PlainDoubleRounding plain_rounding;
    result = std::from_chars(buffer, end, magnitude, std::chars_format::scientific);
  }
  if (result.ec == std::errc::result_out_of_range) {
    magnitude = exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return magnitude;
}

// What the operator types most: ASCII white space, a sign, at most 15 significant digits with a
// point, and nothing after them that could still belong to the number. Read straight from the
// bytes, such a text is exactly the number TryExactQuotient makes of it; anything else (no digit,
// more digits, an exponent letter, a byte of a two-byte character, a wider x87 evaluation) is
// left to the general reading.
std::optional<double> ReadPlainAscii(std::string_view text) {
#if defined(FLT_EVAL_METHOD) && FLT_EVAL_METHOD == 0
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const unsigned char* const end = p + text.size();
  for (; end - p >= 8 && AreEightSpaces(p); p += 8) {
  }
  while (p != end && IsSpace(*p)) ++p;
  const bool negative = p != end && *p == '-';
  if (p != end && (*p == '-' || *p == '+')) ++p;
  constexpr int kMaxExactDigits = 15;
  constexpr int kMaxExactPower = 22;
  std::uint64_t digits = 0;
  int significant = 0;
  int decimals = 0;
  bool found = false;
  bool after_point = false;
  for (; p != end; ++p) {
    if (*p == '.' && !after_point) {
      after_point = true;
      continue;
    }
    if (!IsDigit(*p)) break;
    found = true;
    digits = digits * 10 + (*p - '0');
    if (digits != 0) ++significant;
    if (after_point) ++decimals;
    if (significant > kMaxExactDigits || decimals > kMaxExactPower) return std::nullopt;
  }
  if (!found) return std::nullopt;
  if (p != end && (*p >= 0x80 || IsExponentLetter(*p))) return std::nullopt;
  static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                            1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  return Signed(negative, static_cast<double>(digits) / kPowersOfTen[decimals]);
#else
  (void)text;
  return std::nullopt;
#endif
}

}  // namespace

double ParseAmount(std::string_view text) {
  if (const auto plain = ReadPlainAscii(text)) return *plain;
  const DecimalNumber number = ReadNumber(text);
  if (!number.found) return 0.0;
  if (number.digit_count == 0) return Signed(number.negative, 0.0);  // only zeros

  // The decimal exponent of the leading digit decides the limits.
  const std::int64_t exponent = number.scale + number.digit_count - 1;
  if (exponent > kExponentLimit) {
    return Signed(number.negative, std::numeric_limits<double>::infinity());
  }
  if (exponent < -kExponentLimit) return Signed(number.negative, 0.0);

  double magnitude = 0.0;
  if (!TryExactQuotient(number, magnitude)) magnitude = ConvertDecimal(number, exponent);
  return Signed(number.negative, magnitude);
}

}  // namespace amounts
