#include "app/win32/window/keys.h"

#include "app/input_rules.h"
#include "app/window.h"

// The input rules number the keys as Windows does.
static_assert(app::kVkNumpad0 == VK_NUMPAD0 && app::kVkNumpad0 + 9 == VK_NUMPAD9);
static_assert(app::kVkSubtract == VK_SUBTRACT && app::kVkDecimal == VK_DECIMAL &&
              app::kVkDivide == VK_DIVIDE);
static_assert(app::kVkOemMinus == VK_OEM_MINUS && app::kVkOemPeriod == VK_OEM_PERIOD &&
              app::kVkOemSlash == VK_OEM_2);

namespace win32 {
namespace {

bool IsDown(int virtual_key) {
  return GetKeyState(virtual_key) < 0;
}

}  // namespace

int KeyCodeOf(WPARAM virtual_key) {
  return app::ReportedKeyCode(static_cast<int>(virtual_key));
}

// The three keys in one reading of the keyboard state: under Wine each reading is a round trip
// to the server, and this runs for every key a handler takes.
int ModifierState() {
  BYTE keys[256];
  if (!GetKeyboardState(keys)) return 0;
  const auto down = [&keys](int virtual_key) { return (keys[virtual_key] & 0x80) != 0; };
  return (down(VK_CONTROL) ? app::kShiftCtrl : 0) + (down(VK_SHIFT) ? app::kShiftShift : 0) +
         (down(VK_MENU) ? app::kShiftAlt : 0);
}

int MouseKeyState(WPARAM mouse_keys) {
  return ((mouse_keys & MK_CONTROL) ? app::kShiftCtrl : 0) +
         ((mouse_keys & MK_SHIFT) ? app::kShiftShift : 0) + (IsDown(VK_MENU) ? app::kShiftAlt : 0);
}

}  // namespace win32
