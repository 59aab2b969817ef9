#include "app/win32/system/shutdown_block.h"

#include "app/win32/system/text.h"

namespace win32 {

ShutdownBlockFunctions SystemShutdownBlockFunctions() {
  HMODULE user32 = GetModuleHandleW(L"user32.dll");
  if (!user32) return {};
  return ShutdownBlockFunctions{
      reinterpret_cast<decltype(ShutdownBlockFunctions::create)>(
          reinterpret_cast<void*>(GetProcAddress(user32, "ShutdownBlockReasonCreate"))),
      reinterpret_cast<decltype(ShutdownBlockFunctions::destroy)>(
          reinterpret_cast<void*>(GetProcAddress(user32, "ShutdownBlockReasonDestroy")))};
}

void ShutdownBlockReason::Give(HWND window, std::string_view reason) {
  if (given_ || !functions_.create) return;
  given_ = functions_.create(window, WideFromGbk(reason).c_str()) != FALSE;
}

void ShutdownBlockReason::TakeBack(HWND window) {
  if (!given_) return;
  given_ = false;
  if (functions_.destroy) functions_.destroy(window);
}

}  // namespace win32
