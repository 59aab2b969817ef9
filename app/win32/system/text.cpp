#include "app/win32/system/text.h"

#include <climits>
#include <stdexcept>

namespace win32 {
namespace {

// The conversion functions take an int length, and -1 means "up to the first NUL": a longer text
// cast to int would be cut short, or read past its end.
int ConversionLength(std::size_t size) {
  if (size > static_cast<std::size_t>(INT_MAX)) throw std::length_error("text too long to convert");
  return static_cast<int>(size);
}

}  // namespace

std::wstring WideFrom(UINT code_page, std::string_view bytes) {
  if (bytes.empty()) return {};
  const int length = ConversionLength(bytes.size());
  const int wide_length = MultiByteToWideChar(code_page, 0, bytes.data(), length, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(wide_length), L'\0');
  MultiByteToWideChar(code_page, 0, bytes.data(), length, wide.data(), wide_length);
  return wide;
}

std::string BytesFrom(UINT code_page, std::wstring_view text) {
  if (text.empty()) return {};
  const int length = ConversionLength(text.size());
  const int byte_length =
      WideCharToMultiByte(code_page, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(byte_length), '\0');
  WideCharToMultiByte(code_page, 0, text.data(), length, bytes.data(), byte_length, nullptr,
                      nullptr);
  return bytes;
}

std::wstring WideFromGbk(std::string_view text) {
  return WideFrom(kGbkCodePage, text);
}

std::string GbkFromWide(std::wstring_view text) {
  return BytesFrom(kGbkCodePage, text);
}

std::wstring WindowTextOf(HWND window) {
  return WindowTextOf(window, [](auto question) { return question(); });
}

}  // namespace win32
