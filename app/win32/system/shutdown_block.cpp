#include "app/win32/system/shutdown_block.h"

#include "app/win32/system/system_dlls.h"
#include "app/win32/system/text.h"

namespace win32 {

ShutdownBlockFunctions SystemShutdownBlockFunctions() {
  using Functions = ShutdownBlockFunctions;
  return Functions{
      SystemFunction<decltype(Functions::create)>(SystemDll::User32, "ShutdownBlockReasonCreate"),
      SystemFunction<decltype(Functions::destroy)>(SystemDll::User32,
                                                   "ShutdownBlockReasonDestroy")};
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
