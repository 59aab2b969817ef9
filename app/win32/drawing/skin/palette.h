// The colours of the skin's three styles, and the pens and brushes they are drawn with.
#pragma once

#include <windows.h>

#include <array>
#include <optional>

#include "app/win32/form/scale.h"

namespace win32 {

// The inks of a style. Every skinned control has an outer frame in `frame`; the focused (or
// default) control shows an inner ring in `focus`.
enum class Ink {
  Frame,
  FrameDisabled,
  Focus,
  Face,         // push buttons
  FaceHot,      // under the pointer
  FacePressed,  // held down, or a push-like check box that is ticked
  Box,          // the inside of a check box or radio button
  Mark,         // the tick, the radio dot
  Text,         // push button captions
  TextDisabled,
};
inline constexpr std::size_t kInkCount = static_cast<std::size_t>(Ink::TextDisabled) + 1;

struct SkinPalette {
  std::array<COLORREF, kInkCount> inks{};
  int frame_width = 1;  // pixels, drawn inside the control's rectangle
  int corner = 0;       // diameter of the rounded corners of buttons and group boxes; 0: square

  COLORREF operator[](Ink ink) const { return inks[static_cast<std::size_t>(ink)]; }
};

// The palette of style 1, 2 or 3; none for any other number, which stands for the system's look.
std::optional<SkinPalette> SkinPaletteOf(int style);

// A style's shapes (frame width, corners) in the system's current colours, for high contrast:
// frames and captions in the button-text colour on the button face, boxes and ticks in the
// window colours, the focus ring in the highlight colour, disabled parts in grey text.
SkinPalette InSystemColours(const SkinPalette& style);

// A pen and a brush for every ink of a palette at one display scale, made when the style is
// applied (or the scale changes) and deleted with it, so that painting itself creates no GDI
// object. At 100% frame pens are `frame_width` wide, the mark pen two pixels and the others one;
// all pens draw inside the shapes they outline.
class SkinTools {
 public:
  SkinTools(const SkinPalette& palette, Scale scale);
  SkinTools(const SkinTools&) = delete;
  SkinTools& operator=(const SkinTools&) = delete;
  ~SkinTools();

  // The pens made again for another scale; where the system cannot make them all, the pens of
  // the old scale stay, and so does the old scale.
  void Rescale(Scale scale);

  const SkinPalette& Palette() const { return palette_; }
  Scale GetScale() const { return scale_; }
  int FrameWidth() const { return scale_(palette_.frame_width); }
  int FocusWidth() const { return scale_(1); }
  int Corner() const { return scale_(palette_.corner); }
  COLORREF Colour(Ink ink) const { return palette_[ink]; }
  HPEN Pen(Ink ink) const { return pens_[static_cast<std::size_t>(ink)]; }
  HBRUSH Brush(Ink ink) const { return brushes_[static_cast<std::size_t>(ink)]; }

 private:
  static void DeletePens(std::array<HPEN, kInkCount>& pens);

  SkinPalette palette_;
  Scale scale_;
  std::array<HPEN, kInkCount> pens_{};
  std::array<HBRUSH, kInkCount> brushes_{};
};

}  // namespace win32
