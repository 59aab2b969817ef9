#include "app/sim/keyboard.h"

#include <array>
#include <string_view>

#include "app/window.h"

namespace sim {
namespace {

// Each punctuation key of a US keyboard with the character it types alone and with Shift.
struct PunctuationKey {
  int key_code;
  char plain;
  char shifted;
};

constexpr std::array<PunctuationKey, 11> kPunctuation{{
    {186, ';', ':'},
    {kVkEquals, '=', '+'},
    {188, ',', '<'},
    {kVkMinus, '-', '_'},
    {kVkPoint, '.', '>'},
    {kVkSlash, '/', '?'},
    {192, '`', '~'},
    {219, '[', '{'},
    {220, '\\', '|'},
    {221, ']', '}'},
    {222, '\'', '"'},
}};

// Shift with the digit keys 0 to 9.
constexpr std::string_view kShiftedDigits = ")!@#$%^&*(";

}  // namespace

std::optional<KeyStroke> KeyForCharacter(char c) {
  if (c >= '0' && c <= '9') return KeyStroke{c, 0};
  if (c >= 'a' && c <= 'z') return KeyStroke{c - 'a' + 'A', 0};
  if (c >= 'A' && c <= 'Z') return KeyStroke{c, app::kShiftShift};
  if (c == ' ') return KeyStroke{kVkSpace, 0};
  if (const auto digit = kShiftedDigits.find(c); digit != std::string_view::npos) {
    return KeyStroke{'0' + static_cast<int>(digit), app::kShiftShift};
  }
  for (const PunctuationKey& key : kPunctuation) {
    if (c == key.plain) return KeyStroke{key.key_code, 0};
    if (c == key.shifted) return KeyStroke{key.key_code, app::kShiftShift};
  }
  return std::nullopt;
}

std::optional<KeyStroke> KeypadKeyFor(char c) {
  if (c == '\r') return KeyStroke{kVkEnter, 0};
  // The keypad's minus, point and slash have codes that follow each other.
  constexpr std::string_view kSigns = "-./";
  const auto sign = kSigns.find(c);
  int virtual_key = 0;
  if (c >= '0' && c <= '9') {
    virtual_key = app::kVkNumpad0 + (c - '0');
  } else if (sign != std::string_view::npos) {
    virtual_key = app::kVkSubtract + static_cast<int>(sign);
  } else {
    return std::nullopt;
  }
  return KeyStroke{app::ReportedKeyCode(virtual_key), 0};
}

}  // namespace sim
