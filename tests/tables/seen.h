// What the operator sees of the window, read the same way from either desktop, so that a table
// played on the simulated desktop and on the real window can be compared after every action: every
// control's text, tick and enabled state, the focus, the caret and selection in the focused box,
// the open message boxes, and whether the window is shown.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/sim/desktop.h"
#include "app/window.h"

namespace tables {

using app::Control;

struct Box {
  std::string title;  // GBK
  std::string text;   // GBK
  friend auto operator<=>(const Box&, const Box&) = default;
};

struct Seen {
  bool shown = true;
  std::array<std::string, app::kControlCount> texts;  // GBK; captions too
  std::array<bool, app::kControlCount> ticked{};      // check boxes only
  std::array<bool, app::kControlCount> enabled{};
  // Text colours, where the desktop can tell them (the simulated one); compared only then.
  std::array<std::optional<app::Colour>, app::kControlCount> colours{};
  std::optional<Control> focus;
  // In characters of the focused edit box's text; start == end is the caret. Zero elsewhere.
  std::size_t selection_start = 0;
  std::size_t selection_end = 0;
  std::vector<Box> boxes;  // the open message boxes, in order of title and text
};

// The simulated desktop as the operator sees it; `open` are its open boxes, which the caller's
// modal loop knows.
Seen SeenOn(const sim::Desktop& desk, std::vector<Box> open = {});

// The GBK text's first `bytes` bytes counted in characters, as the real edit box counts them.
std::size_t CharactersIn(std::string_view gbk, std::size_t bytes);

// One line for each thing the two desktops show differently, naming it and both readings; empty
// when they agree. The caret of a centred box is left out: where a click puts it depends on the
// glyphs' widths, which the simulated desktop does not know.
std::string Differences(const Seen& simulated, const Seen& real);

// One thing a row expects to see once it has played.
struct Expect {
  enum class What { Text, Ticked, Enabled, Focus, Colour };
  What what;
  Control control;
  std::string text = {};  // GBK
  bool flag = false;
  app::Colour colour = 0;
};
Expect TextIs(Control control, std::string_view gbk);
Expect TickedIs(Control control, bool ticked);
Expect EnabledIs(Control control, bool enabled);
Expect FocusIn(Control control);
// Checked only where the desktop tells colours (see Seen::colours).
Expect ColourIs(Control control, app::Colour colour);

// What was expected and what is seen, one line for each expectation not met; empty when all are.
std::string Unmet(const std::vector<Expect>& expected, const Seen& seen);

}  // namespace tables
