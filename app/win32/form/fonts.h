// The fonts of the form at one display scale: created once for each distinct face, height and
// weight, and kept until the window is gone or lays itself out at another scale.
#pragma once

#include <windows.h>

#include <utility>
#include <vector>

#include "app/form.h"
#include "app/win32/form/scale.h"

namespace win32 {

// The LOGFONT of a form font at `scale`: face and weight from the form, its height scaled and
// negative; the Chinese (GB2312) character set, PROOF_QUALITY and the defaults for everything
// else.
LOGFONTW LogFontOf(const app::Font& font, Scale scale);

class Fonts {
 public:
  explicit Fonts(Scale scale = Scale()) : scale_(scale) {}
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
  Fonts(Fonts&& other) noexcept;
  Fonts& operator=(Fonts&& other) noexcept;
  ~Fonts();

  Scale GetScale() const { return scale_; }

  // The GUI font for app::kGuiFont: the stock one, which the system made for its own DPI, and
  // at any other scale a copy of it scaled as the system scales it. Null when a font cannot be
  // created.
  HFONT Get(const app::Font& font);

 private:
  HFONT Create(const app::Font& font);
  void DeleteAll();

  Scale scale_;
  std::vector<std::pair<app::Font, HFONT>> created_;
};

// The height of the character "吴" in `font`: the line height of a one-line edit box.
int LineHeight(HFONT font);

}  // namespace win32
