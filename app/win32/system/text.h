// Texts cross the boundary to Win32 here: the program's texts are GBK bytes (code page 936), the
// window functions take UTF-16. The conversion names code page 936 itself, so the window reads
// right whatever the system's ANSI code page is.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace win32 {

inline constexpr UINT kGbkCodePage = 936;

// `bytes` of the code page as UTF-16. Both conversions throw std::length_error for a text longer
// than the system's functions take (2^31 - 1 units) rather than convert part of it.
std::wstring WideFrom(UINT code_page, std::string_view bytes);
// UTF-16 as bytes of the code page; characters that it cannot hold become "?".
std::string BytesFrom(UINT code_page, std::wstring_view text);

std::wstring WideFromGbk(std::string_view text);
std::string GbkFromWide(std::wstring_view text);

// The whole text of a window: an edit box's content, a label's or button's caption.
std::wstring WindowTextOf(HWND window);

// The same, the two questions to the window (its length, its characters) asked through
// `ask(question)`: a caller that treats the memory for the copy apart from what the system does
// meanwhile wraps them.
template <typename Ask>
std::wstring WindowTextOf(HWND window, Ask&& ask) {
  const int length = ask([&] { return GetWindowTextLengthW(window); });
  if (length <= 0) return {};
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int copied = ask([&] { return GetWindowTextW(window, text.data(), length + 1); });
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return text;
}

}  // namespace win32
