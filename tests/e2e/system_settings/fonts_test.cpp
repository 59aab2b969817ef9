// The program's fonts on a Windows that is not Chinese: code page 1252, and a system that knows
// the program's Chinese faces (宋体, 黑体, 微软雅黑) only by their English names, as Wine does
// (Windows accepts either name on any locale; Wine registers a face's localized name only on a
// system of that language). Every control's font, as the real window built in this process has
// it, must still show its caption: its face has a glyph for every character.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/form.h"
#include "app/win32/system/text.h"
#include "tests/e2e/driver/driver.h"
#include "tests/e2e/skin/shown_window.h"

namespace settings_test {
namespace {

// What a control shows: its caption, or for an edit box the kind of text typed into it.
std::wstring ShownText(HWND window, const app::ControlForm& form) {
  if (form.kind == app::Kind::编辑框) return L"0.60 备注";
  std::wstring text = win32::WindowTextOf(window);
  std::erase_if(text, [](wchar_t c) { return c == L'\r' || c == L'\n'; });
  return text;
}

// A face name as the report shows it, in quotes.
std::string Quoted(std::string_view gbk_face) {
  std::string quoted = "\"";
  quoted += e2e::Readable(gbk_face);
  quoted += '"';
  return quoted;
}

using Fonts = skin_test::ShownWindow;

TEST_F(Fonts, EveryControlsFaceHasTheGlyphsOfItsText) {
  ASSERT_EQ(GetACP(), 1252u) << "run under code page 1252";
  std::vector<std::string> problems;
  for (const app::ControlForm& form : app::Controls()) {
    HWND window = Handle(form.control);
    if (!window) continue;
    const std::wstring text = ShownText(window, form);
    HDC dc = GetDC(window);
    HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, face);
    std::vector<WORD> glyphs(text.size());
    GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()), glyphs.data(),
                     GGI_MARK_NONEXISTING_GLYPHS);
    SelectObject(dc, previous);
    ReleaseDC(window, dc);
    std::wstring missing;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (glyphs[i] == 0xFFFF) missing += text[i];
    }
    const std::string asked = form.font.gui ? "the GUI font" : Quoted(form.font.face);
    std::printf("%s: %s -> %s\n", e2e::NameOf(form.control).c_str(), asked.c_str(),
                e2e::Utf8(face).c_str());
    if (!missing.empty()) {
      problems.push_back(e2e::NameOf(form.control) + ": " + asked + " became \"" + e2e::Utf8(face) +
                         "\", which lacks \"" + e2e::Utf8(missing) + "\"");
    }
  }
  EXPECT_EQ(problems, std::vector<std::string>{});
}

}  // namespace
}  // namespace settings_test
