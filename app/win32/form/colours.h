// Text and background colours of the controls, answered to the WM_CTLCOLOR* questions that the
// edit boxes, check boxes and group boxes ask before they paint. While the system is in
// high-contrast mode the form's colours give way to the system's: every text in the window-text
// colour on the window colour (edit boxes) or in the button-text colour on the button face.
#pragma once

#include <windows.h>

#include <array>

#include "app/form.h"

namespace win32 {

// Whether the user has switched the system to high contrast.
bool SystemInHighContrast();

class ControlColours {
 public:
  ControlColours();  // the form's colours, or the system's in high contrast
  ControlColours(const ControlColours&) = delete;
  ControlColours& operator=(const ControlColours&) = delete;
  ~ControlColours();

  // Asks the system again whether it is in high contrast (its settings or colours changed).
  void FollowSystem() { high_contrast_ = SystemInHighContrast(); }
  bool HighContrast() const { return high_contrast_; }

  // The form's colour or the one a handler wrote; it shows outside high contrast.
  void SetTextColour(app::Control control, app::Colour colour);
  // The colour the control's text is drawn in.
  app::Colour TextColour(app::Control control) const;

  // Sets the text and background colour of `dc` for painting `control` and returns the brush for
  // its background; null to leave the control the system's colours (push buttons, and disabled
  // edit boxes, which the system shows greyed).
  HBRUSH Prepare(HDC dc, app::Control control, HWND window) const;

  // The background of a control that draws itself: the form's colour or the kind's default.
  HBRUSH Background(app::Control control) const;

 private:
  bool high_contrast_ = false;
  std::array<app::Colour, app::kControlCount> text_{};
  std::array<HBRUSH, app::kControlCount> own_background_{};  // null: the kind's default
};

}  // namespace win32
