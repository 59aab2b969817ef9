// The soak's own reference for the amounts it types: each text read as the exact decimal it
// spells, and sums and products taken exactly, without a double anywhere. The program rounds
// every reading and result to a double; the shown text must still be the exact result rounded to
// 13 digits wherever those roundings cannot reach the rounding of the 13th digit. Near such a
// boundary, or where amounts nearly cancel so that a double's error shows, the reference gives no
// answer, and the fixed tables of the amount tests speak instead.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace soak {

class ExactAmount {
 public:
  ExactAmount() = default;  // zero
  // The number at the start of a GBK text, by the reading rule: full-width forms fold to ASCII,
  // white space, a sign, digits with one point, an exponent after e, E, d or D; no number is 0.
  static ExactAmount Read(std::string_view gbk);

  ExactAmount operator+(const ExactAmount& other) const;
  ExactAmount operator-(const ExactAmount& other) const;
  ExactAmount operator*(const ExactAmount& other) const;
  ExactAmount Magnitude() const;
  bool IsZero() const { return digits_.empty(); }
  bool operator<(const ExactAmount& other) const;

  // The power of ten of the leading digit; 0 for zero.
  long long LeadingExponent() const;
  // Rounded to 13 significant digits, half away from zero, written as the counter writes an
  // amount: plain for powers of ten from -4 to 12, else d.ddde±DDD, without trailing zeros.
  std::string Shown() const;

 private:
  ExactAmount(bool negative, std::vector<std::uint8_t> digits, long long exponent);
  void Normalise();
  static int CompareMagnitudes(const ExactAmount& a, const ExactAmount& b);

  bool negative_ = false;
  std::vector<std::uint8_t> digits_;  // least significant first, no zero at either end
  long long exponent_ = 0;            // the value is digits × 10^exponent
};

// Zero, or within the powers of ten where a double holds 15 and more digits of an amount and
// nothing overflows.
bool WithinDoubles(const ExactAmount& amount);

// What the counter must show for the exact `result` of adding or multiplying `terms` (amounts it
// reads, each rounded to a double, and products rounded on the way): the result's 13-digit text
// when every double those roundings can reach rounds to that same text; nothing where they could
// show another (a rounding boundary within reach, amounts that nearly cancel, magnitudes where
// doubles lose digits or overflow).
std::optional<std::string> ShownWithinRounding(const ExactAmount& result,
                                               const std::vector<ExactAmount>& terms);

}  // namespace soak
