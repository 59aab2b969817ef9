#include "tests/soak/on_sim.h"

namespace soak {

using enum app::Control;

bool Carry(sim::Desktop& desk, const Action& action) {
  switch (action.what) {
    case Do::Type:
      return desk.Type(action.text);
    case Do::Keypad:
      return desk.TypeOnKeypad(action.text);
    case Do::Enter:
      return desk.Press(sim::Key::Enter);
    case Do::Tab:
      return desk.Press(sim::Key::Tab);
    case Do::BackTab:
      return desk.Press(sim::Key::Tab, app::kShiftShift);
    case Do::Backspace:
      return desk.Press(sim::Key::Backspace);
    case Do::Escape:
      return desk.Press(sim::Key::Escape);
    case Do::F1:
      return desk.Press(sim::Key::F1);
    case Do::Space:
      return desk.Press(sim::Key::Space);
    case Do::SelectAll:
      return desk.SelectAll();
    case Do::Click:
      return desk.Click(action.control);
    case Do::DoubleClick:
      return desk.DoubleClick(action.control);
    case Do::RightClick: {
      const bool sent = desk.RightClick(action.control);
      if (desk.MenuOpen()) desk.Press(sim::Key::Escape);
      return sent;
    }
    case Do::Paste:
      desk.SetClipboard(action.text);
      if (!desk.RightClick(action.control)) return false;
      // Paste is greyed on a read-only box: the menu stays until Esc.
      if (desk.MenuOpen()) desk.ChooseFromMenu(sim::MenuItem::Paste);
      if (desk.MenuOpen()) desk.Press(sim::Key::Escape);
      return true;
    case Do::Background:
      return desk.PressBackground();
    case Do::Wait:
      desk.Advance(action.ms);
      return true;
    case Do::CloseButton:
      return desk.RequestClose();
    case Do::CloseRequest:
      return desk.SendClose();
    case Do::AltF4:
      return desk.Press(sim::Key::F4, app::kShiftAlt);
    case Do::SessionEnd:
      return desk.QueryEndSession();
    case Do::Fill:
      return desk.Click(action.control) && desk.SelectAll() && desk.Type(action.text);
    case Do::Note:
      return desk.Click(编辑框2) && desk.Type(action.text);
    case Do::ClearNotes:
      return desk.Click(编辑框2) && desk.SelectAll() && desk.Press(sim::Key::Backspace);
    case Do::Ok:
      return false;
  }
  return false;
}

}  // namespace soak
