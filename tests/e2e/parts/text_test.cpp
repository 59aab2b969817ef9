// The conversions at the boundary to Win32 never hand the system a length it reads differently:
// a text longer than an int holds is refused, not cut short or read up to some NUL past its end.
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

#include "app/win32/system/text.h"

namespace win32 {
namespace {

// Views whose length an int cannot hold, over a short buffer that ends in NUL; the conversion must
// refuse them before it reads a byte. UINT_MAX becomes -1 ("up to the NUL") when cast to int.
constexpr std::size_t kTooLong[] = {static_cast<std::size_t>(INT_MAX) + 1,
                                    static_cast<std::size_t>(UINT_MAX)};

TEST(TextConversion, RefusesBytesLongerThanTheSystemTakes) {
  static const char buffer[] = "12";
  for (std::size_t size : kTooLong) {
    EXPECT_THROW(WideFromGbk(std::string_view(buffer, size)), std::length_error) << size;
  }
}

TEST(TextConversion, RefusesUtf16LongerThanTheSystemTakes) {
  static const wchar_t buffer[] = L"12";
  for (std::size_t size : kTooLong) {
    EXPECT_THROW(GbkFromWide(std::wstring_view(buffer, size)), std::length_error) << size;
  }
}

TEST(TextConversion, ConvertsGbkBothWays) {
  EXPECT_EQ(WideFromGbk("\xC7\xEB 7"), L"请 7");
  EXPECT_EQ(GbkFromWide(L"请 7"), "\xC7\xEB 7");
  EXPECT_EQ(WideFromGbk(""), L"");
}

}  // namespace
}  // namespace win32
