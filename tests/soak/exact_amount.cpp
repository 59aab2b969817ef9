#include "tests/soak/exact_amount.h"

#include <algorithm>
#include <cstdlib>

namespace soak {
namespace {

// Written exponents above this count as this: the reading gives an infinity or zero beyond it.
constexpr long long kExponentCap = 5201;
// The reference answers only where doubles hold 15 and more digits of a value and nothing
// overflows.
constexpr long long kLargestExponent = 299;
constexpr long long kSmallestExponent = -280;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsWhiteSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// The full-width forms a number may be typed in, as ASCII. A two-byte character without an
// ASCII counterpart ends the text: no number reads past it. A lead byte without its trail byte
// is dropped.
std::string Folded(std::string_view gbk) {
  std::string folded;
  for (std::size_t i = 0; i < gbk.size() && gbk[i] != '\0'; ++i) {
    const auto lead = static_cast<unsigned char>(gbk[i]);
    if (lead < 0x80) {
      folded += gbk[i];
      continue;
    }
    if (i + 1 == gbk.size() || gbk[i + 1] == '\0') break;
    const auto trail = static_cast<unsigned char>(gbk[++i]);
    if (lead == 0xA1 && trail == 0xA1) {
      folded += ' ';
    } else if (lead == 0xA3 && trail >= 0xA1 && trail <= 0xFE) {
      folded += static_cast<char>(trail - 0x80);
    } else {
      break;  // the stars and the tilde fold too, but no number holds them
    }
  }
  return folded;
}

}  // namespace

ExactAmount::ExactAmount(bool negative, std::vector<std::uint8_t> digits, long long exponent)
    : negative_(negative), digits_(std::move(digits)), exponent_(exponent) {
  Normalise();
}

void ExactAmount::Normalise() {
  while (!digits_.empty() && digits_.back() == 0) digits_.pop_back();
  const auto first = std::find_if(digits_.begin(), digits_.end(), [](auto d) { return d != 0; });
  exponent_ += first - digits_.begin();
  digits_.erase(digits_.begin(), first);
  if (digits_.empty()) {
    negative_ = false;
    exponent_ = 0;
  }
}

ExactAmount ExactAmount::Read(std::string_view gbk) {
  const std::string text = Folded(gbk);
  std::size_t at = 0;
  while (at < text.size() && IsWhiteSpace(text[at])) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  std::vector<std::uint8_t> digits;  // most significant first while reading
  long long exponent = 0;
  bool point = false;
  for (; at < text.size(); ++at) {
    if (IsDigit(text[at])) {
      digits.push_back(static_cast<std::uint8_t>(text[at] - '0'));
      exponent -= point;
    } else if (text[at] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits.empty()) return ExactAmount();
  if (at < text.size() && std::string_view("eEdD").find(text[at]) != std::string_view::npos) {
    std::size_t after = at + 1;
    const bool down = after < text.size() && text[after] == '-';
    if (after < text.size() && (text[after] == '+' || text[after] == '-')) ++after;
    long long written = 0;
    for (; after < text.size() && IsDigit(text[after]); ++after) {
      written = std::min(kExponentCap, written * 10 + (text[after] - '0'));
    }
    if (IsDigit(text[after - 1])) exponent += down ? -written : written;
  }
  std::reverse(digits.begin(), digits.end());
  return ExactAmount(negative, std::move(digits), exponent);
}

int ExactAmount::CompareMagnitudes(const ExactAmount& a, const ExactAmount& b) {
  if (a.IsZero() || b.IsZero()) return static_cast<int>(!a.IsZero()) - !b.IsZero();
  if (a.LeadingExponent() != b.LeadingExponent()) {
    return a.LeadingExponent() < b.LeadingExponent() ? -1 : 1;
  }
  // Same leading power: compare digit by digit from the top.
  auto ai = a.digits_.rbegin();
  auto bi = b.digits_.rbegin();
  for (; ai != a.digits_.rend() && bi != b.digits_.rend(); ++ai, ++bi) {
    if (*ai != *bi) return *ai < *bi ? -1 : 1;
  }
  return static_cast<int>(ai != a.digits_.rend()) - (bi != b.digits_.rend());
}

ExactAmount ExactAmount::operator+(const ExactAmount& other) const {
  if (IsZero()) return other;
  if (other.IsZero()) return *this;
  const long long base = std::min(exponent_, other.exponent_);
  const auto aligned = [base](const ExactAmount& amount) {
    std::vector<int> digits(static_cast<std::size_t>(amount.exponent_ - base), 0);
    digits.insert(digits.end(), amount.digits_.begin(), amount.digits_.end());
    return digits;
  };
  // The larger magnitude keeps its sign; the smaller is added to or taken from it.
  const bool this_larger = CompareMagnitudes(*this, other) >= 0;
  std::vector<int> large = aligned(this_larger ? *this : other);
  const std::vector<int> small = aligned(this_larger ? other : *this);
  const int direction = negative_ == other.negative_ ? 1 : -1;
  large.push_back(0);
  int carry = 0;
  for (std::size_t i = 0; i < large.size(); ++i) {
    int digit = large[i] + carry + (i < small.size() ? direction * small[i] : 0);
    carry = digit < 0 ? -1 : digit / 10;
    large[i] = digit - 10 * carry;
  }
  std::vector<std::uint8_t> digits(large.begin(), large.end());
  return ExactAmount(this_larger ? negative_ : other.negative_, std::move(digits), base);
}

ExactAmount ExactAmount::operator-(const ExactAmount& other) const {
  ExactAmount negated = other;
  if (!negated.IsZero()) negated.negative_ = !negated.negative_;
  return *this + negated;
}

ExactAmount ExactAmount::operator*(const ExactAmount& other) const {
  if (IsZero() || other.IsZero()) return ExactAmount();
  std::vector<int> product(digits_.size() + other.digits_.size() + 1, 0);
  for (std::size_t i = 0; i < digits_.size(); ++i) {
    for (std::size_t j = 0; j < other.digits_.size(); ++j)
      product[i + j] += digits_[i] * other.digits_[j];
  }
  for (std::size_t i = 0; i + 1 < product.size(); ++i) {
    product[i + 1] += product[i] / 10;
    product[i] %= 10;
  }
  std::vector<std::uint8_t> digits(product.begin(), product.end());
  return ExactAmount(negative_ != other.negative_, std::move(digits), exponent_ + other.exponent_);
}

ExactAmount ExactAmount::Magnitude() const {
  ExactAmount magnitude = *this;
  magnitude.negative_ = false;
  return magnitude;
}

bool ExactAmount::operator<(const ExactAmount& other) const {
  return (*this - other).negative_;
}

long long ExactAmount::LeadingExponent() const {
  return IsZero() ? 0 : exponent_ + static_cast<long long>(digits_.size()) - 1;
}

std::string ExactAmount::Shown() const {
  if (IsZero()) return "0";
  constexpr std::size_t kShownDigits = 13;
  long long power = LeadingExponent();
  // The 13 leading digits, most significant first, and the 14th, which decides the rounding.
  std::vector<int> shown(kShownDigits, 0);
  for (std::size_t i = 0; i < kShownDigits && i < digits_.size(); ++i) {
    shown[i] = digits_[digits_.size() - 1 - i];
  }
  if (digits_.size() > kShownDigits && digits_[digits_.size() - 1 - kShownDigits] >= 5) {
    std::size_t i = kShownDigits;
    while (i > 0 && shown[i - 1] == 9) shown[--i] = 0;
    if (i == 0) {
      shown[0] = 1;
      ++power;
    } else {
      ++shown[i - 1];
    }
  }
  std::string digits;
  for (int d : shown) digits += static_cast<char>('0' + d);
  std::string text;
  if (power < -4 || power >= 13) {
    text = digits.substr(0, 1) + "." + digits.substr(1);
  } else if (power >= 0) {
    text = digits.substr(0, static_cast<std::size_t>(power) + 1) + "." +
           digits.substr(static_cast<std::size_t>(power) + 1);
  } else {
    text = "0." + std::string(static_cast<std::size_t>(-power - 1), '0') + digits;
  }
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  if (power < -4 || power >= 13) {
    const std::string magnitude = std::to_string(std::llabs(power));
    text += power < 0 ? "e-" : "e+";
    text += std::string(magnitude.size() < 3 ? 3 - magnitude.size() : 0, '0') + magnitude;
  }
  return negative_ ? "-" + text : text;
}

bool WithinDoubles(const ExactAmount& amount) {
  return amount.IsZero() || (amount.LeadingExponent() <= kLargestExponent &&
                             amount.LeadingExponent() >= kSmallestExponent);
}

std::optional<std::string> ShownWithinRounding(const ExactAmount& result,
                                               const std::vector<ExactAmount>& terms) {
  // Reading a term to a double, and rounding a product of two, is off by at most 3.3e-16 of it;
  // a term too small for a double's full precision by at most 1e-290 outright. Rounding the
  // result to a double and that to 17 digits, at most 1.7e-16 of it.
  static const ExactAmount kPerTerm = ExactAmount::Read("3.6e-16");
  static const ExactAmount kOutright = ExactAmount::Read("1e-290");
  static const ExactAmount kOfResult = ExactAmount::Read("2.4e-16");
  if (std::all_of(terms.begin(), terms.end(), [](const auto& t) { return t.IsZero(); })) {
    return result.Shown();
  }
  ExactAmount reach = result.Magnitude() * kOfResult;
  for (const ExactAmount& term : terms) {
    if (!term.IsZero() && term.LeadingExponent() > kLargestExponent) return std::nullopt;
    reach = reach + term.Magnitude() * kPerTerm + kOutright;
  }
  if (result.IsZero() || !WithinDoubles(result)) return std::nullopt;
  const std::string shown = result.Shown();
  if ((result - reach).Shown() != shown || (result + reach).Shown() != shown) return std::nullopt;
  return shown;
}

}  // namespace soak
