// The window at a display scale. Run under Wine with the display at that DPI:
//   scale_e2e --quorvane=PATH --dpi=N [GoogleTest flags]
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "tests/e2e/driver/driver.h"
#include "tests/e2e/scale/expected_layout.h"
#include "tests/e2e/scale/running_exe.h"

namespace scale_test {
namespace {

std::wstring quorvane;
int dpi = 0;

}  // namespace

int TestDpi() {
  return dpi;
}

const std::wstring& QuorvaneExe() {
  return quorvane;
}

}  // namespace scale_test

int wmain(int argc, wchar_t** argv) {
  testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i < argc; ++i) {
    const std::wstring_view argument = argv[i];
    if (argument.starts_with(L"--quorvane=")) {
      scale_test::quorvane = e2e::WindowsPath(argument.substr(11));
    } else if (argument.starts_with(L"--dpi=")) {
      scale_test::dpi = std::stoi(std::wstring(argument.substr(6)));
    } else {
      std::fprintf(stderr, "unknown argument: %ls\n", argv[i]);
      return 2;
    }
  }
  if (scale_test::quorvane.empty() || scale_test::dpi <= 0) {
    std::fprintf(stderr, "usage: scale_e2e --quorvane=PATH --dpi=N\n");
    return 2;
  }
  return RUN_ALL_TESTS();
}
