#include "amounts/amount_text.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

// Literals here stay ASCII: the fuzz targets build this file with clang, which cannot compile
// narrow literals to GBK.

namespace amounts {
namespace {

constexpr int kShownDigits = 13;

std::string_view NotANumberText(double amount) {
  const auto bits = std::bit_cast<std::uint64_t>(amount);
  const bool negative = bits >> 63;
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  const std::uint64_t quiet_bit = std::uint64_t{1} << 51;
  if (negative && fraction == quiet_bit) return "-1.#IND";  // what an invalid operation yields
  if (fraction & quiet_bit) return negative ? "-1.#QNAN" : "1.#QNAN";
  return negative ? "-1.#SNAN" : "1.#SNAN";
}

// The magnitude as 13 significant digits and the decimal exponent of the first: the correctly
// rounded 17-digit decimal, rounded half away from zero at its 14th digit.
struct ShownDigits {
  char digits[kShownDigits];
  int exponent;
};

ShownDigits RoundToShownDigits(double magnitude) {
  char buffer[32];  // d.dddddddddddddddde+ddd
  const char* end =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 16)
          .ptr;
  const char* exponent_text = buffer + 19;  // behind "d.dddddddddddddddde"
  if (*exponent_text == '+') ++exponent_text;
  ShownDigits shown{};
  std::from_chars(exponent_text, end, shown.exponent);

  char seventeen[17];
  seventeen[0] = buffer[0];
  std::copy_n(buffer + 2, 16, seventeen + 1);
  std::copy_n(seventeen, kShownDigits, shown.digits);
  if (seventeen[kShownDigits] < '5') return shown;
  for (int i = kShownDigits - 1; i >= 0; --i) {
    if (shown.digits[i] != '9') {
      ++shown.digits[i];
      return shown;
    }
    shown.digits[i] = '0';
  }
  shown.digits[0] = '1';  // the carry ran out of the first digit: 9.99...95 becomes 1 × 10^(E+1)
  ++shown.exponent;
  return shown;
}

void RemoveTrailingZeros(std::string& fraction_text) {
  const auto point = fraction_text.find('.');
  if (point == std::string::npos) return;
  const auto last = fraction_text.find_last_not_of('0');
  fraction_text.erase(last == point ? point : last + 1);
}

std::string ExponentForm(const ShownDigits& shown) {
  std::string text(1, shown.digits[0]);
  text += '.';
  text.append(shown.digits + 1, kShownDigits - 1);
  RemoveTrailingZeros(text);
  char exponent[8];
  const int magnitude = std::abs(shown.exponent);
  exponent[0] = 'e';
  exponent[1] = shown.exponent < 0 ? '-' : '+';
  exponent[2] = static_cast<char>('0' + magnitude / 100);
  exponent[3] = static_cast<char>('0' + magnitude / 10 % 10);
  exponent[4] = static_cast<char>('0' + magnitude % 10);
  text.append(exponent, 5);
  return text;
}

std::string PlainForm(const ShownDigits& shown) {
  std::string text;
  if (shown.exponent >= 0) {
    text.assign(shown.digits, shown.exponent + 1);
    text += '.';
    text.append(shown.digits + shown.exponent + 1, kShownDigits - shown.exponent - 1);
  } else {
    text = "0.";
    text.append(-shown.exponent - 1, '0');
    text.append(shown.digits, kShownDigits);
  }
  RemoveTrailingZeros(text);
  return text;
}

// What the counter shows most: whole amounts and amounts with up to four decimals. When
// n / 10^k, with n below 10^13 and k at most 4, reads back as the amount, that decimal lies within
// half a step between doubles of it: rounding the 17-digit decimal to 13 digits can only land on
// it, so it is the text, written without the general rounding. Only where one division rounds
// once (not on the x87 unit); anything else is left to the general rule.
bool TryFewDecimals(double amount, std::string& text) {
#if defined(FLT_EVAL_METHOD) && FLT_EVAL_METHOD == 0
  static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4};
  constexpr double kLimit = 1e13;  // 13 digits
  const double magnitude = std::fabs(amount);
  if (!(magnitude < kLimit) || magnitude < 1e-4) return false;
  int decimals = 0;
  double scaled = magnitude;
  for (;; scaled = magnitude * kPowersOfTen[++decimals]) {
    if (scaled >= kLimit) return false;
    const double whole = std::nearbyint(scaled);
    if (whole / kPowersOfTen[decimals] == magnitude) {
      scaled = whole;
      break;
    }
    if (decimals == 4) return false;
  }
  char digits[16];
  const int length = static_cast<int>(
      std::to_chars(digits, digits + sizeof digits, static_cast<std::uint64_t>(scaled)).ptr -
      digits);
  if (std::signbit(amount)) text += '-';
  if (decimals == 0) return text.append(digits, length), true;
  if (length > decimals) {
    text.append(digits, length - decimals);
  } else {
    text += '0';
  }
  text += '.';
  if (length < decimals) text.append(decimals - length, '0');
  text.append(digits + std::max(0, length - decimals), std::min(length, decimals));
  return true;
#else
  (void)amount;
  (void)text;
  return false;
#endif
}

}  // namespace

std::string FormatAmount(double amount) {
  if (amount == 0) return "0";
  if (std::isinf(amount)) return amount > 0 ? "1.#INF" : "-1.#INF";
  if (std::isnan(amount)) return std::string(NotANumberText(amount));
  if (std::string text; TryFewDecimals(amount, text)) return text;

  const ShownDigits shown = RoundToShownDigits(std::fabs(amount));
  const bool exponent_form = shown.exponent < -4 || shown.exponent >= kShownDigits;
  std::string text = exponent_form ? ExponentForm(shown) : PlainForm(shown);
  return std::signbit(amount) ? "-" + text : text;
}

}  // namespace amounts
