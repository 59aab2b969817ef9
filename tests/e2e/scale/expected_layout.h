// What the window must look like at a display scale, worked out here from the form and the
// system's own metrics rather than by the program's code: the scale of a value is its exact
// product dpi / 96, and the window may round it either way, within a pixel.
#pragma once

#include <windows.h>

#include <string>

#include "app/form.h"

namespace scale_test {

// The DPI the test runs at, given with --dpi=N.
int TestDpi();
// The DPI the system reports on the screen's device context.
int ScreenDpi();

double Exactly(int pixels_at_100, int dpi);
// `seen` is `pixels_at_100` at `dpi`, rounded either way.
bool WithinAPixel(int seen, int pixels_at_100, int dpi);

// The main window's client area at 100%: the form's outer size less the classic frame it was
// drawn in (563 x 366), whatever frame the system draws.
SIZE ClientSizeAt100();
// The frame the system draws around the main window's client area at `dpi`.
RECT FrameAt(int dpi);

// Where the form puts the control at `dpi` in the main window's client area, given where its
// group box is; empty when `seen` (in the client area) is within a pixel on every edge and the
// one-line edit rule holds with `line_height`, the height of "吴" in the control's font.
std::string LayoutProblem(const app::ControlForm& form, const RECT& seen, const RECT& parent_seen,
                          int line_height, int dpi);

LOGFONTW LogFontOf(HFONT font);
// The system's GUI font as it makes it at its own DPI, taken to `dpi` in proportion.
int GuiFontHeightAt(int dpi);
// A form font as the form describes it at `dpi`, made here; the caller deletes it.
HFONT MakeFont(const app::Font& font, int dpi);
// How wide and high `text` is in `font`, on one line.
SIZE Measure(HFONT font, const std::wstring& text);
// The height of "吴" in `font`: the line of a one-line edit box.
int LineHeight(HFONT font);

// The form name, for failure messages.
std::string NameOf(const app::ControlForm& form);

}  // namespace scale_test
