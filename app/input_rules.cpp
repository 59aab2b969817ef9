#include "app/input_rules.h"

namespace app {

LeftPress LeftPressOn(Kind kind) {
  return kind == Kind::标签 || kind == Kind::分组框 ? LeftPress::MovesTheWindow
                                                    : LeftPress::RaisesLeftButtonDown;
}

bool RaisesClick(Kind kind) {
  return kind == Kind::按钮 || kind == Kind::选择框;
}

int ReportedKeyCode(int virtual_key) {
  if (virtual_key >= kVkNumpad0 && virtual_key <= kVkNumpad0 + 9) {
    return '0' + (virtual_key - kVkNumpad0);
  }
  switch (virtual_key) {
    case kVkSubtract:
      return kVkOemMinus;
    case kVkDecimal:
      return kVkOemPeriod;
    case kVkDivide:
      return kVkOemSlash;
    default:
      return virtual_key;
  }
}

}  // namespace app
