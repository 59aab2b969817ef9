// The reason a window gives for holding up a log-off, restart or shut-down: since Windows Vista
// the system covers the screen with the programs that hold it up, each with the reason it gave,
// and a program that gave none shows there without one.
#pragma once

#include <windows.h>

#include <string_view>

namespace win32 {

// user32's ShutdownBlockReasonCreate and ShutdownBlockReasonDestroy; either may be missing.
struct ShutdownBlockFunctions {
  BOOL(WINAPI* create)(HWND window, LPCWSTR reason) = nullptr;
  BOOL(WINAPI* destroy)(HWND window) = nullptr;
};

// Looked up at run time: a Windows without them (XP) has none, and the program runs on without.
ShutdownBlockFunctions SystemShutdownBlockFunctions();

// Whether a window has given its reason: given once, taken back once.
class ShutdownBlockReason {
 public:
  explicit ShutdownBlockReason(ShutdownBlockFunctions functions) : functions_(functions) {}

  // Gives the GBK `reason` for `window` unless it has been given; a system that refuses it is
  // asked again the next time.
  void Give(HWND window, std::string_view reason);
  void TakeBack(HWND window);

 private:
  ShutdownBlockFunctions functions_;
  bool given_ = false;
};

}  // namespace win32
