#include "amounts/amount_text.h"

#include <algorithm>
#include <cstring>

// Literals here stay ASCII: the fuzz targets build this file with clang, which cannot compile
// narrow literals to GBK.

namespace amounts {
namespace {

// A text ends at its first zero byte, as the controls hand it over; the absent text is empty.
std::string_view Terminated(std::string_view text) {
  if (text.data() == nullptr) return {};
  const void* zero = std::memchr(text.data(), 0, text.size());
  return zero ? text.substr(0, static_cast<const char*>(zero) - text.data()) : text;
}

}  // namespace

int CompareText(std::string_view a, std::string_view b) {
  a = Terminated(a);
  b = Terminated(b);
  const std::size_t common = std::min(a.size(), b.size());
  const int bytes = common == 0 ? 0 : std::memcmp(a.data(), b.data(), common);
  if (bytes != 0) return bytes < 0 ? -1 : 1;
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool IsEmptyText(std::string_view text) {
  return CompareText(text, {}) == 0;
}

std::size_t TextLength(std::string_view text) {
  return Terminated(text).size();
}

std::string JoinTexts(std::initializer_list<std::string_view> texts) {
  std::size_t total = 0;
  for (std::string_view text : texts) total += TextLength(text);
  std::string joined;
  joined.reserve(total);
  for (std::string_view text : texts) joined.append(Terminated(text));
  return joined;
}

}  // namespace amounts
