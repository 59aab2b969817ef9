// The system calls that quorvane_failing_system.exe, a build of quorvane.exe for the tests, can be
// told to fail, and the block of memory it shares with the test that drives it: which calls fail
// now, and how many times each has failed. The block is named after the program's process ID;
// calls that must fail from the very start are named in the environment variable
// kFailingAtStart, separated by commas, before the program is started.
#pragma once

#include <windows.h>

#include <array>
#include <string>
#include <string_view>

namespace failing {

enum class Call {
  Font,        // CreateFontIndirectW
  Brush,       // CreateSolidBrush
  Pen,         // CreatePen
  Timer,       // SetTimer
  MessageBox,  // MessageBoxW
  Process,     // CreateProcessW
  Shell,       // ShellExecuteW
  Dpi,         // the per-monitor DPI functions of user32 and shcore: not there
  Theme,       // UxTheme.dll and SetWindowTheme: not there
  Memory,      // malloc, calloc and realloc of SharedBlock::large_allocation bytes or more
};
inline constexpr std::size_t kCallCount = static_cast<std::size_t>(Call::Memory) + 1;
inline constexpr std::array<std::string_view, kCallCount> kCallNames = {
    "font", "brush", "pen", "timer", "messagebox", "process", "shell", "dpi", "theme", "memory"};

// The program's own allocations are small; a copy of a huge text is not.
inline constexpr std::size_t kLargeAllocation = 256 * 1024;

inline constexpr wchar_t kFailingAtStart[] = L"QUORVANE_FAILING_AT_START";

// Posted to the main window with a DPI in wParam: the program is told, from inside, that its
// window now lies on a monitor of that scale (WM_DPICHANGED), as the system tells it.
inline constexpr wchar_t kMoveToScaleMessage[] = L"quorvane-failing-system-move-to-scale";

struct SharedBlock {
  volatile LONG failing[kCallCount];  // non-zero: the call fails now
  volatile LONG failed[kCallCount];   // how many times it has failed
  volatile LONG large_allocation;     // bytes; kLargeAllocation when the program starts
};

inline std::wstring BlockName(DWORD process_id) {
  return L"Local\\quorvane-failing-calls-" + std::to_wstring(process_id);
}

inline std::size_t Index(Call call) {
  return static_cast<std::size_t>(call);
}

}  // namespace failing
