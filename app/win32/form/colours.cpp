#include "app/win32/form/colours.h"

namespace win32 {
namespace {

constexpr app::Colour kEditBackground = 0xFFFFFF;

bool IsEditBox(app::Control control) {
  return app::FormOf(control).kind == app::Kind::编辑框;
}

}  // namespace

bool SystemInHighContrast() {
  HIGHCONTRASTW setting{};
  setting.cbSize = sizeof setting;
  return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof setting, &setting, 0) &&
         (setting.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

ControlColours::ControlColours() : high_contrast_(SystemInHighContrast()) {
  for (const app::ControlForm& form : app::Controls()) {
    text_[app::Place(form.control)] = form.text_colour;
    const auto background =
        form.background
            ? form.background
            : (form.kind == app::Kind::编辑框 ? std::optional(kEditBackground) : std::nullopt);
    if (background) own_background_[app::Place(form.control)] = CreateSolidBrush(*background);
  }
}

ControlColours::~ControlColours() {
  for (HBRUSH brush : own_background_) {
    if (brush) DeleteObject(brush);
  }
}

void ControlColours::SetTextColour(app::Control control, app::Colour colour) {
  text_[app::Place(control)] = colour;
}

app::Colour ControlColours::TextColour(app::Control control) const {
  if (high_contrast_) return GetSysColor(IsEditBox(control) ? COLOR_WINDOWTEXT : COLOR_BTNTEXT);
  return text_[app::Place(control)];
}

HBRUSH ControlColours::Background(app::Control control) const {
  if (high_contrast_) return GetSysColorBrush(IsEditBox(control) ? COLOR_WINDOW : COLOR_BTNFACE);
  HBRUSH own = own_background_[app::Place(control)];
  return own ? own : GetSysColorBrush(COLOR_BTNFACE);
}

HBRUSH ControlColours::Prepare(HDC dc, app::Control control, HWND window) const {
  const app::Kind kind = app::FormOf(control).kind;
  if (kind == app::Kind::按钮) return nullptr;
  if (kind == app::Kind::编辑框 && !IsWindowEnabled(window)) return nullptr;
  HBRUSH background = Background(control);
  LOGBRUSH brush{};
  GetObjectW(background, sizeof brush, &brush);
  SetTextColor(dc, TextColour(control));
  SetBkColor(dc, brush.lbColor);
  return background;
}

}  // namespace win32
