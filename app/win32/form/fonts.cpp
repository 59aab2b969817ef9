#include "app/win32/form/fonts.h"

#include <algorithm>

#include "app/win32/system/text.h"

namespace win32 {
namespace {

// The stock GUI font as the system would make it at `scale` rather than at its own DPI.
LOGFONTW GuiLogFont(Scale scale) {
  LOGFONTW log_font{};
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof log_font, &log_font);
  log_font.lfHeight = MulDiv(log_font.lfHeight, scale.Dpi(), SystemScale().Dpi());
  log_font.lfWidth = 0;
  return log_font;
}

}  // namespace

LOGFONTW LogFontOf(const app::Font& font, Scale scale) {
  LOGFONTW log_font{};
  log_font.lfHeight = -scale(font.height);
  log_font.lfWeight = font.weight;
  // The texts are Chinese: the character set of GB2312 makes the font mapper choose a face that
  // has their glyphs. On a Chinese Windows it is what the default character set stands for; on
  // any other the default would be a Western one, and a default face (or a Chinese face the
  // system lacks, such as 黑体 on a Western Windows 10) would map to a Latin font without them.
  log_font.lfCharSet = GB2312_CHARSET;
  log_font.lfOutPrecision = OUT_DEFAULT_PRECIS;
  log_font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  log_font.lfQuality = PROOF_QUALITY;
  log_font.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
  const std::wstring face = WideFromGbk(font.face);
  const std::size_t length = std::min<std::size_t>(face.size(), LF_FACESIZE - 1);
  std::copy_n(face.begin(), length, log_font.lfFaceName);
  return log_font;
}

Fonts::Fonts(Fonts&& other) noexcept
    : scale_(other.scale_), created_(std::exchange(other.created_, {})) {}

Fonts& Fonts::operator=(Fonts&& other) noexcept {
  if (this != &other) {
    DeleteAll();
    scale_ = other.scale_;
    created_ = std::exchange(other.created_, {});
  }
  return *this;
}

Fonts::~Fonts() {
  DeleteAll();
}

void Fonts::DeleteAll() {
  for (const auto& [font, handle] : created_) DeleteObject(handle);
  created_.clear();
}

HFONT Fonts::Get(const app::Font& font) {
  if (font.gui && scale_ == SystemScale()) {
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  }
  const auto known = std::find_if(created_.begin(), created_.end(),
                                  [&](const auto& entry) { return entry.first == font; });
  if (known != created_.end()) return known->second;
  HFONT handle = Create(font);
  if (handle) created_.emplace_back(font, handle);
  return handle;
}

HFONT Fonts::Create(const app::Font& font) {
  const LOGFONTW log_font = font.gui ? GuiLogFont(scale_) : LogFontOf(font, scale_);
  return CreateFontIndirectW(&log_font);
}

int LineHeight(HFONT font) {
  HDC dc = GetDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, font);
  SIZE size{};
  GetTextExtentPoint32W(dc, L"吴", 1, &size);
  SelectObject(dc, previous);
  ReleaseDC(nullptr, dc);
  return size.cy;
}

}  // namespace win32
