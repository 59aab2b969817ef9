#include "app/tab_cycle.h"

#include <algorithm>

#include "app/form.h"

namespace app {

std::optional<Control> NextTabStop(std::span<const Control> sequence,
                                   std::optional<Control> current, bool backward,
                                   const std::function<bool(Control)>& is_member) {
  const int count = static_cast<int>(sequence.size());
  if (count == 0) return std::nullopt;
  const auto place =
      current ? std::find(sequence.begin(), sequence.end(), *current) : sequence.end();
  // Without a place, start just outside the sequence so that the first step lands on its first
  // (or, backward, its last) control.
  const int start = place != sequence.end() ? static_cast<int>(place - sequence.begin())
                                            : (backward ? count : -1);
  const int step = backward ? -1 : 1;
  for (int moved = 1; moved <= count; ++moved) {
    const int index = ((start + step * moved) % count + count) % count;
    if (is_member(sequence[static_cast<std::size_t>(index)])) {
      return sequence[static_cast<std::size_t>(index)];
    }
  }
  return std::nullopt;
}

std::optional<Control> NextTabStop(std::optional<Control> current, bool backward,
                                   const std::function<bool(Control)>& can_take_focus) {
  return NextTabStop(TabSequence(), current, backward, [&](Control control) {
    const ControlForm& form = FormOf(control);
    return form.tab_stop && form.visible && can_take_focus(control);
  });
}

bool SelectsTextOnTab(Control control) {
  const ControlForm& form = FormOf(control);
  return form.kind == Kind::编辑框 && !form.multi_line;
}

}  // namespace app
