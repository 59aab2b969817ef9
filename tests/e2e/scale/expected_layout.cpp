#include "tests/e2e/scale/expected_layout.h"

#include <algorithm>
#include <cmath>

#include "app/win32/system/text.h"
#include "tests/e2e/driver/driver.h"

namespace scale_test {

constexpr DWORD kMainStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

int ScreenDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

double Exactly(int pixels_at_100, int dpi) {
  return pixels_at_100 * static_cast<double>(dpi) / 96.0;
}

bool WithinAPixel(int seen, int pixels_at_100, int dpi) {
  return std::fabs(seen - Exactly(pixels_at_100, dpi)) <= 1.0;
}

RECT FrameAt(int dpi) {
  RECT frame{};
  AdjustWindowRectExForDpi(&frame, kMainStyle, FALSE, WS_EX_APPWINDOW, static_cast<UINT>(dpi));
  return frame;
}

SIZE ClientSizeAt100() {
  // The classic frame the form was drawn in: 3 pixels on every side, a 19-pixel caption.
  const app::WindowForm& form = app::MainWindowForm();
  return SIZE{form.width - 2 * 3, form.height - 2 * 3 - 19};
}

LOGFONTW LogFontOf(HFONT font) {
  LOGFONTW log_font{};
  GetObjectW(font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT), sizeof log_font,
             &log_font);
  return log_font;
}

// The system's GUI font as it makes it at its own DPI, taken to `dpi` in proportion.
int GuiFontHeightAt(int dpi) {
  return MulDiv(LogFontOf(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT))).lfHeight, dpi,
                ScreenDpi());
}

// A form font as the form describes it at `dpi`, made here.
HFONT MakeFont(const app::Font& font, int dpi) {
  LOGFONTW log_font = LogFontOf(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
  log_font.lfHeight = GuiFontHeightAt(dpi);
  if (!font.gui) {
    log_font = LOGFONTW{};
    log_font.lfHeight = -MulDiv(font.height, dpi, 96);
    log_font.lfWeight = font.weight;
    log_font.lfCharSet = DEFAULT_CHARSET;
    log_font.lfQuality = PROOF_QUALITY;
    const std::wstring face = win32::WideFromGbk(font.face);
    std::copy_n(face.begin(), std::min<std::size_t>(face.size(), LF_FACESIZE - 1),
                log_font.lfFaceName);
  }
  return CreateFontIndirectW(&log_font);
}

// How wide and high `text` is in `font`, on one line.
SIZE Measure(HFONT font, const std::wstring& text) {
  HDC dc = GetDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, font);
  RECT rect{0, 0, 0, 0};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect,
            DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, previous);
  ReleaseDC(nullptr, dc);
  return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

int LineHeight(HFONT font) {
  return Measure(font, L"吴").cy;
}

std::string NameOf(const app::ControlForm& form) {
  return e2e::NameOf(form.control);
}

std::string LayoutProblem(const app::ControlForm& form, const RECT& seen, const RECT& parent_seen,
                          int line_height, int dpi) {
  const int left = seen.left - parent_seen.left;
  const int top = seen.top - parent_seen.top;
  const int width = seen.right - seen.left;
  const int height = seen.bottom - seen.top;
  bool height_right = WithinAPixel(height, form.height, dpi);
  if (form.kind == app::Kind::编辑框 && !form.multi_line) {
    // Never lower than a line of its font and both edges; a box grown to that is exactly it.
    const int least = line_height + 2 * GetSystemMetricsForDpi(SM_CYEDGE, static_cast<UINT>(dpi));
    height_right = height >= least && (height == least || height_right);
  }
  if (WithinAPixel(left, form.left, dpi) && WithinAPixel(top, form.top, dpi) &&
      WithinAPixel(width, form.width, dpi) && height_right) {
    return {};
  }
  return e2e::NameOf(form.control) + " at " +
         e2e::Describe(RECT{left, top, left + width, top + height}) +
         " in its parent; at 100% it is " +
         e2e::Describe(RECT{form.left, form.top, form.left + form.width, form.top + form.height});
}

}  // namespace scale_test
