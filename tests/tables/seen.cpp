#include "tests/tables/seen.h"

#include <algorithm>

#include "app/form.h"
#include "app/names.h"
#include "tests/soak/action.h"

namespace tables {
namespace {

// Appends piece by piece: GCC 12 warns falsely (-Wrestrict) about "literal" + std::string.
std::string Quote(std::string_view gbk) {
  std::string quoted = "\"";
  quoted += soak::Readable(gbk);
  quoted += '"';
  return quoted;
}

std::string FocusName(std::optional<Control> focus) {
  return focus ? app::NameOf(*focus) : "no control";
}

std::string BoxesText(const std::vector<Box>& boxes) {
  if (boxes.empty()) return "none";
  std::string out;
  for (const Box& box : boxes) {
    out += (out.empty() ? "" : ", ") + Quote(box.title) + " " + Quote(box.text);
  }
  return out;
}

std::string Selection(const Seen& seen) {
  return std::to_string(seen.selection_start) + ".." + std::to_string(seen.selection_end);
}

const char* Ticked(bool ticked) {
  return ticked ? "ticked" : "not ticked";
}

const char* Enabled(bool enabled) {
  return enabled ? "enabled" : "disabled";
}

// The simulated desktop has no glyph widths: a click in the middle of a box puts its caret behind
// the text, which holds for the left-aligned boxes; in a centred one the real caret lands inside
// the text, where the pixels fall.
bool CaretCompared(std::optional<Control> focus) {
  return focus && app::FormOf(*focus).align != app::Align::Centre;
}

}  // namespace

std::size_t CharactersIn(std::string_view gbk, std::size_t bytes) {
  std::size_t characters = 0;
  for (std::size_t at = 0; at < bytes && at < gbk.size(); ++characters) {
    const bool lead = static_cast<unsigned char>(gbk[at]) >= 0x81 && at + 1 < gbk.size();
    at += lead ? 2 : 1;
  }
  return characters;
}

Seen SeenOn(const sim::Desktop& desk, std::vector<Box> open) {
  Seen seen;
  seen.shown = desk.Shown();
  for (const app::ControlForm& form : app::Controls()) {
    const auto at = app::Place(form.control);
    seen.texts[at] = desk.TextOf(form.control);
    seen.ticked[at] = form.kind == app::Kind::选择框 && desk.Checked(form.control) == 1;
    seen.enabled[at] = !desk.Disabled(form.control);
    seen.colours[at] = desk.TextColor(form.control);
  }
  seen.focus = desk.Focus();
  if (seen.focus && app::FormOf(*seen.focus).kind == app::Kind::编辑框) {
    const std::string& text = seen.texts[app::Place(*seen.focus)];
    const sim::Desktop::Selection selection = desk.SelectionIn(*seen.focus);
    seen.selection_start = CharactersIn(text, selection.start);
    seen.selection_end = CharactersIn(text, selection.end);
  }
  std::sort(open.begin(), open.end());
  seen.boxes = std::move(open);
  return seen;
}

std::string Differences(const Seen& simulated, const Seen& real) {
  std::string out;
  const auto differs = [&](const std::string& what, const std::string& sim_reading,
                           const std::string& real_reading) {
    out += what + ": simulated " + sim_reading + ", real " + real_reading + "\n";
  };
  if (simulated.shown != real.shown) {
    differs("the window", simulated.shown ? "shown" : "closed", real.shown ? "shown" : "closed");
  }
  if (!simulated.shown || !real.shown) return out;
  for (const app::ControlForm& form : app::Controls()) {
    if (form.kind == app::Kind::时钟) continue;  // the timer shows nothing
    const auto at = app::Place(form.control);
    const std::string name = app::NameOf(form.control);
    if (simulated.texts[at] != real.texts[at]) {
      differs(name + " text", Quote(simulated.texts[at]), Quote(real.texts[at]));
    }
    if (simulated.ticked[at] != real.ticked[at]) {
      differs(name, Ticked(simulated.ticked[at]), Ticked(real.ticked[at]));
    }
    if (simulated.enabled[at] != real.enabled[at]) {
      differs(name, Enabled(simulated.enabled[at]), Enabled(real.enabled[at]));
    }
    if (simulated.colours[at] && real.colours[at] && simulated.colours[at] != real.colours[at]) {
      differs(name + " colour", std::to_string(*simulated.colours[at]),
              std::to_string(*real.colours[at]));
    }
  }
  if (simulated.focus != real.focus) {
    differs("the focus", FocusName(simulated.focus), FocusName(real.focus));
  } else if (CaretCompared(real.focus) && (simulated.selection_start != real.selection_start ||
                                           simulated.selection_end != real.selection_end)) {
    differs("the caret and selection in " + FocusName(real.focus), Selection(simulated),
            Selection(real));
  }
  if (simulated.boxes != real.boxes) {
    differs("the open boxes", BoxesText(simulated.boxes), BoxesText(real.boxes));
  }
  return out;
}

Expect TextIs(Control control, std::string_view gbk) {
  return Expect{Expect::What::Text, control, std::string(gbk)};
}
Expect TickedIs(Control control, bool ticked) {
  return Expect{Expect::What::Ticked, control, {}, ticked};
}
Expect EnabledIs(Control control, bool enabled) {
  return Expect{Expect::What::Enabled, control, {}, enabled};
}
Expect FocusIn(Control control) {
  return Expect{Expect::What::Focus, control};
}
Expect ColourIs(Control control, app::Colour colour) {
  return Expect{Expect::What::Colour, control, {}, false, colour};
}

std::string Unmet(const std::vector<Expect>& expected, const Seen& seen) {
  std::string out;
  for (const Expect& e : expected) {
    const auto at = app::Place(e.control);
    const std::string name = app::NameOf(e.control);
    switch (e.what) {
      case Expect::What::Text:
        if (seen.texts[at] != e.text) {
          out += name + ": expected " + Quote(e.text) + ", seen " + Quote(seen.texts[at]) + "\n";
        }
        break;
      case Expect::What::Ticked:
        if (seen.ticked[at] != e.flag) {
          out += name + ": expected " + Ticked(e.flag) + ", seen " + Ticked(!e.flag) + "\n";
        }
        break;
      case Expect::What::Enabled:
        if (seen.enabled[at] != e.flag) {
          out += name + ": expected " + Enabled(e.flag) + ", seen " + Enabled(!e.flag) + "\n";
        }
        break;
      case Expect::What::Focus:
        if (seen.focus != e.control) {
          out += "focus: expected " + name + ", seen " + FocusName(seen.focus) + "\n";
        }
        break;
      case Expect::What::Colour:
        if (seen.colours[at] && *seen.colours[at] != e.colour) {
          out += name + ": expected colour " + std::to_string(e.colour) + ", seen " +
                 std::to_string(*seen.colours[at]) + "\n";
        }
        break;
    }
  }
  return out;
}

}  // namespace tables
