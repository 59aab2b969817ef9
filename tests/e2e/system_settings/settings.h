// What the tests of Windows' settings are given on their command line:
//   settings_e2e --quorvane=PATH [--scheme=normal|black|white] [--screenshot=FILE.bmp]
#pragma once

#include <string>

namespace settings_test {

enum class Scheme { Normal, Black, White };

// The colour scheme the prefix is set to: the usual colours, or high contrast black or white.
Scheme TestScheme();
// quorvane.exe, the variant that sees high contrast as Windows reports it.
const std::wstring& QuorvaneExe();
// Where to keep a picture of the window in the scheme; empty: nowhere.
const std::wstring& ScreenshotPath();

}  // namespace settings_test
