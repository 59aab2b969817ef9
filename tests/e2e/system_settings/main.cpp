#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "tests/e2e/driver/driver.h"
#include "tests/e2e/system_settings/settings.h"

namespace settings_test {
namespace {

std::wstring quorvane;
std::wstring screenshot;
Scheme scheme = Scheme::Normal;

}  // namespace

Scheme TestScheme() {
  return scheme;
}
const std::wstring& QuorvaneExe() {
  return quorvane;
}
const std::wstring& ScreenshotPath() {
  return screenshot;
}

}  // namespace settings_test

int wmain(int argc, wchar_t** argv) {
  testing::InitGoogleTest(&argc, argv);
  using settings_test::Scheme;
  for (int i = 1; i < argc; ++i) {
    const std::wstring_view argument = argv[i];
    if (argument.starts_with(L"--quorvane=")) {
      settings_test::quorvane = e2e::WindowsPath(argument.substr(11));
    } else if (argument.starts_with(L"--screenshot=")) {
      settings_test::screenshot = e2e::WindowsPath(argument.substr(13));
    } else if (argument == L"--scheme=normal" || argument == L"--scheme=black" ||
               argument == L"--scheme=white") {
      settings_test::scheme = argument.ends_with(L"black")   ? Scheme::Black
                              : argument.ends_with(L"white") ? Scheme::White
                                                             : Scheme::Normal;
    } else {
      std::fprintf(stderr, "unknown argument: %ls\n", argv[i]);
      return 2;
    }
  }
  return RUN_ALL_TESTS();
}
