#include "tests/soak/window/warm_up.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "app/form.h"
#include "app/win32/system/text.h"
#include "tests/e2e/driver/driver.h"

namespace soak {
namespace {

using app::Control;

// A GBK character: one byte below 0x80, else a lead byte and a trail byte.
std::vector<std::string> Split(const std::string& gbk) {
  std::vector<std::string> characters;
  for (std::size_t i = 0; i < gbk.size();) {
    const std::size_t length =
        static_cast<unsigned char>(gbk[i]) >= 0x81 && i + 1 < gbk.size() ? 2 : 1;
    characters.push_back(gbk.substr(i, length));
    i += length;
  }
  return characters;
}

// The box that shows the most characters at once among the visible edit boxes of each font; the
// fee box only when no other box has its font, since a fee that is not a number meets the timer.
std::vector<Control> OneBoxPerFont() {
  std::vector<const app::ControlForm*> chosen;
  auto area = [](const app::ControlForm& form) { return form.width * form.height; };
  for (const app::ControlForm& form : app::Controls()) {
    if (form.kind != app::Kind::编辑框 || !form.visible) continue;
    auto same = std::find_if(chosen.begin(), chosen.end(),
                             [&](const app::ControlForm* c) { return c->font == form.font; });
    if (same == chosen.end()) {
      chosen.push_back(&form);
    } else if ((*same)->control == Control::编辑框7 ||
               (form.control != Control::编辑框7 && area(form) > area(**same))) {
      *same = &form;
    }
  }
  std::vector<Control> boxes;
  for (const app::ControlForm* form : chosen) boxes.push_back(form->control);
  return boxes;
}

// How many full-width characters the box shows at once, at the form's size: a line of them, or
// the lines of a box that wraps. Margins and the scaling of the window leave fewer: a third is
// kept back.
std::size_t ShownAtOnce(const app::ControlForm& form) {
  const int height = form.font.gui ? 12 : std::max(1, std::abs(form.font.height));
  const int per_line = std::max(1, (form.width - form.width / 3) / height);
  const int lines = form.multi_line ? std::max(1, (form.height - form.height / 3) / height) : 1;
  return static_cast<std::size_t>(per_line * lines);
}

// Sets the text and waits until the box has painted it: RedrawWindow with RDW_UPDATENOW on
// another process's window sends it WM_PAINT and returns once it is painted.
bool Show(HWND box, const std::string& gbk) {
  const std::wstring wide = win32::WideFromGbk(gbk);
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()), SMTO_NORMAL,
                           e2e::kPatienceMs, &result)) {
    return false;
  }
  return RedrawWindow(box, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW) != 0;
}

}  // namespace

std::string CharactersTyped(const std::vector<Action>& actions) {
  std::string characters;
  std::set<std::string> seen;
  for (const Action& action : actions) {
    for (const std::string& c : Split(action.text)) {
      if (seen.insert(c).second) characters += c;
    }
  }
  return characters;
}

WarmUpFigures DrawInEveryFont(LiveWindow& window, const std::string& characters) {
  WarmUpFigures figures;
  const std::vector<std::string> each = Split(characters);
  figures.characters = each.size();
  for (const Control box : OneBoxPerFont()) {
    ++figures.fonts;
    HWND handle = window.App().Find(box);
    const std::string before = window.Text(box);
    const std::size_t chunk = ShownAtOnce(app::FormOf(box));
    for (std::size_t at = 0; at < each.size(); at += chunk) {
      std::string shown;
      for (std::size_t i = at; i < std::min(each.size(), at + chunk); ++i) shown += each[i];
      figures.settled = Show(handle, shown) && figures.settled;
      ++figures.texts;
    }
    figures.settled = Show(handle, before) && figures.settled;
  }
  figures.settled = window.Settle() && figures.settled;
  return figures;
}

}  // namespace soak
