// The quorvane.exe that the scaled end-to-end tests start, named on their command line.
#pragma once

#include <string>

namespace scale_test {

// quorvane.exe, given with --quorvane=PATH.
const std::wstring& QuorvaneExe();

}  // namespace scale_test
