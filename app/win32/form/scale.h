// The display scale. The form gives places, sizes, font heights and the skin's line widths in
// pixels at 100% (96 DPI); the window shows them at the scale of the monitor it is on, dpi / 96,
// every one rounded by the same rule. At 96 DPI every value stays exactly as the form gives it.
// Functions newer than Windows 7 are looked up at run time; where the system lacks them, the
// system DPI of the screen's device context stands in.
#pragma once

#include <windows.h>

namespace win32 {

inline constexpr int kBaseDpi = 96;

class Scale {
 public:
  Scale() = default;
  explicit Scale(int dpi) : dpi_(dpi > 0 ? dpi : kBaseDpi) {}

  int Dpi() const { return dpi_; }
  // `pixels` at 100% at this scale: rounded to the nearest pixel, halves away from zero.
  int operator()(int pixels) const { return MulDiv(pixels, dpi_, kBaseDpi); }
  RECT operator()(const RECT& rect) const;

  friend bool operator==(Scale, Scale) = default;

 private:
  int dpi_ = kBaseDpi;
};

// The system DPI: the screen device context's LOGPIXELSY.
Scale SystemScale();
// The scale of a monitor (Windows 8.1 and later), else the system's.
Scale MonitorScale(HMONITOR monitor);
// The scale of the monitor the primary screen's centre lies on: where the window opens.
Scale PrimaryScreenScale();
// The scale a window is drawn at (Windows 10 1607 and later), else the system's.
Scale WindowScale(HWND window);

// A system metric (SM_CYEDGE ...) at this scale, where the system can tell; else at its own DPI.
int SystemMetric(int index, Scale scale);

// The outer rectangle of a window whose client area is `client`, with the frame and caption the
// system draws at this scale. Where the system can only tell its frame at its own DPI (before
// Windows 10 1607), that frame taken in proportion to the scale.
RECT OuterRect(const RECT& client, DWORD style, DWORD ex_style, Scale scale);

}  // namespace win32
