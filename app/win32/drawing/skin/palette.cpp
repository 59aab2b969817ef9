#include "app/win32/drawing/skin/palette.h"

#include <algorithm>

namespace win32 {
namespace {

// In the order of Ink.
constexpr SkinPalette kBlueGrey{
    {RGB(123, 158, 189), RGB(196, 210, 222), RGB(52, 88, 122), RGB(244, 247, 250),
     RGB(226, 235, 244), RGB(200, 218, 233), RGB(255, 255, 255), RGB(36, 74, 108), RGB(0, 0, 0),
     RGB(140, 148, 156)},
    1,
    0};
// Graphite with rounded buttons.
constexpr SkinPalette kGraphite{
    {RGB(96, 104, 112), RGB(190, 194, 198), RGB(30, 36, 42), RGB(242, 242, 242), RGB(230, 231, 232),
     RGB(208, 210, 213), RGB(255, 255, 255), RGB(30, 36, 42), RGB(0, 0, 0), RGB(150, 150, 150)},
    1,
    6};
// Teal with two-pixel frames, easy to see from a step back.
constexpr SkinPalette kBoldTeal{
    {RGB(0, 118, 128), RGB(168, 204, 208), RGB(0, 64, 70), RGB(240, 250, 250), RGB(220, 242, 243),
     RGB(186, 226, 229), RGB(255, 255, 255), RGB(0, 84, 92), RGB(0, 0, 0), RGB(136, 158, 160)},
    2,
    0};

int PenWidth(const SkinPalette& palette, Ink ink) {
  switch (ink) {
    case Ink::Frame:
    case Ink::FrameDisabled:
      return palette.frame_width;
    case Ink::Mark:
      return 2;
    default:
      return 1;
  }
}

}  // namespace

std::optional<SkinPalette> SkinPaletteOf(int style) {
  switch (style) {
    case 1:
      return kBlueGrey;
    case 2:
      return kGraphite;
    case 3:
      return kBoldTeal;
  }
  return std::nullopt;
}

SkinPalette InSystemColours(const SkinPalette& style) {
  SkinPalette palette = style;
  // In the order of Ink.
  constexpr int kSystemColours[kInkCount] = {
      COLOR_BTNTEXT, COLOR_GRAYTEXT, COLOR_HIGHLIGHT,  COLOR_BTNFACE, COLOR_BTNFACE,
      COLOR_BTNFACE, COLOR_WINDOW,   COLOR_WINDOWTEXT, COLOR_BTNTEXT, COLOR_GRAYTEXT};
  for (std::size_t i = 0; i < kInkCount; ++i) palette.inks[i] = GetSysColor(kSystemColours[i]);
  return palette;
}

SkinTools::SkinTools(const SkinPalette& palette, Scale scale) : palette_(palette) {
  for (std::size_t i = 0; i < kInkCount; ++i) {
    brushes_[i] = CreateSolidBrush(palette[static_cast<Ink>(i)]);
  }
  Rescale(scale);
}

void SkinTools::Rescale(Scale scale) {
  std::array<HPEN, kInkCount> pens{};
  for (std::size_t i = 0; i < kInkCount; ++i) {
    const Ink ink = static_cast<Ink>(i);
    pens[i] = CreatePen(PS_INSIDEFRAME, scale(PenWidth(palette_, ink)), palette_[ink]);
  }
  // Out of GDI objects: the pens of the old scale draw on, rather than none at all; the next
  // change of scale tries again.
  const bool all_made = std::ranges::none_of(pens, [](HPEN pen) { return pen == nullptr; });
  const bool have_pens = std::ranges::any_of(pens_, [](HPEN pen) { return pen != nullptr; });
  if (!all_made && have_pens) {
    DeletePens(pens);
    return;
  }
  DeletePens(pens_);
  pens_ = pens;
  scale_ = scale;
}

void SkinTools::DeletePens(std::array<HPEN, kInkCount>& pens) {
  for (HPEN& pen : pens) {
    if (pen) DeleteObject(pen);
    pen = nullptr;
  }
}

SkinTools::~SkinTools() {
  DeletePens(pens_);
  for (HBRUSH brush : brushes_) {
    if (brush) DeleteObject(brush);
  }
}

}  // namespace win32
