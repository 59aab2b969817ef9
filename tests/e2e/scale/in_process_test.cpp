// The real main window built in this process by the program's own code, at the display's scale:
// every control's font is the form's at this scale, every caption that fits its control at 100%
// fits it here, and a move to a monitor of another scale lays the window out again at the size
// the system suggests, keeping every text, tick, the focus and the caret, and back again to
// exactly the same places.
#include <algorithm>
#include <string>
#include <vector>

#include "app/win32/system/text.h"
#include "tests/e2e/driver/driver.h"
#include "tests/e2e/scale/expected_layout.h"
#include "tests/e2e/skin/shown_window.h"

namespace scale_test {
namespace {

using enum app::Control;
using skin_test::Settle;

HFONT FontOf(HWND window) {
  return reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
}

// The character height of the font as the system renders it: without internal leading.
int CharacterHeight(HFONT font) {
  HDC dc = GetDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, previous);
  ReleaseDC(nullptr, dc);
  return metrics.tmHeight - metrics.tmInternalLeading;
}

// The width a control leaves its caption at `dpi`: a push button its frame, focus ring and
// padding on both sides, a check box its box and the gap after it, a group box the indent of
// its caption on both sides; a label all of it.
int CaptionRoom(const app::ControlForm& form, int width, int dpi) {
  switch (form.kind) {
    case app::Kind::按钮:
      return width - 2 * MulDiv(1 + 1 + 2, dpi, 96);
    case app::Kind::选择框:
      return width - MulDiv(13 + 4, dpi, 96);
    case app::Kind::分组框:
      return width - 2 * MulDiv(8, dpi, 96);
    default:
      return width;
  }
}

// The lines of a caption: a word-wrapped label breaks at its line breaks.
std::vector<std::wstring> LinesOf(const std::wstring& caption) {
  std::vector<std::wstring> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = caption.find(L"\r\n", start)) != std::wstring::npos;
       start = end + 2) {
    lines.push_back(caption.substr(start, end - start));
  }
  lines.push_back(caption.substr(start));
  return lines;
}

class AtScale : public skin_test::ShownWindow {
 protected:
  void SetUp() override {
    ASSERT_EQ(ScreenDpi(), TestDpi()) << "the display is not at the DPI under test";
    ShownWindow::SetUp();
  }

  RECT RectInClient(app::Control control) const {
    RECT rect{};
    GetWindowRect(Handle(control), &rect);
    MapWindowPoints(HWND_DESKTOP, Main(), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  }

  // Every control at `dpi`: font, place and size; one message for each control that is not.
  std::vector<std::string> ScaleProblems(int dpi) const {
    std::vector<std::string> problems;
    for (const app::ControlForm& form : app::Controls()) {
      HWND window = Handle(form.control);
      if (!window) continue;
      HFONT font = FontOf(window);
      const LOGFONTW log_font = LogFontOf(font);
      const int expected_height =
          form.font.gui ? GuiFontHeightAt(dpi) : -MulDiv(form.font.height, dpi, 96);
      if (log_font.lfHeight != expected_height) {
        problems.push_back(NameOf(form) + ": font height " + std::to_string(log_font.lfHeight) +
                           ", expected " + std::to_string(expected_height));
      }
      if (!form.font.gui && !WithinAPixel(CharacterHeight(font), form.font.height, dpi)) {
        problems.push_back(NameOf(form) + ": characters " + std::to_string(CharacterHeight(font)) +
                           " pixels high");
      }
      const RECT parent = form.parent ? RectInClient(*form.parent) : RECT{};
      std::string layout =
          LayoutProblem(form, RectInClient(form.control), parent, LineHeight(font), dpi);
      if (!layout.empty()) problems.push_back(layout);
    }
    return problems;
  }
};

TEST_F(AtScale, EveryControlHasTheFormsFontPlaceAndSizeAtThisScale) {
  EXPECT_EQ(desktop().GetScale().Dpi(), TestDpi());
  EXPECT_EQ(ScaleProblems(TestDpi()), std::vector<std::string>{});
}

TEST_F(AtScale, EveryFormFontKeepsItsFaceAndWeight) {
  for (const app::ControlForm& form : app::Controls()) {
    HWND window = Handle(form.control);
    if (!window || form.font.gui) continue;
    const LOGFONTW log_font = LogFontOf(FontOf(window));
    EXPECT_EQ(std::wstring(log_font.lfFaceName), win32::WideFromGbk(form.font.face))
        << NameOf(form);
    EXPECT_EQ(log_font.lfWeight, form.font.weight) << NameOf(form);
  }
}

TEST_F(AtScale, EveryCaptionThatFitsAt100FitsAtThisScale) {
  const int dpi = TestDpi();
  for (const app::ControlForm& form : app::Controls()) {
    HWND window = Handle(form.control);
    if (!window || form.kind == app::Kind::编辑框 || form.text.empty()) continue;
    const std::wstring caption = win32::WindowTextOf(window);
    HFONT at_100 = MakeFont(form.font, 96);
    RECT seen{};
    GetClientRect(window, &seen);
    for (const std::wstring& line : LinesOf(caption)) {
      if (Measure(at_100, line).cx > CaptionRoom(form, form.width, 96)) continue;
      EXPECT_LE(Measure(FontOf(window), line).cx, CaptionRoom(form, seen.right, dpi))
          << NameOf(form) << ": \"" << e2e::Utf8(line) << "\" is cut";
    }
    DeleteObject(at_100);
  }
}

// What a move to another monitor must keep: every text and tick, the focus and the selection
// (with it the caret) of the focused box.
struct Kept {
  std::vector<std::wstring> texts;
  std::vector<LRESULT> ticks;
  HWND focus = nullptr;
  DWORD selection = 0;

  friend bool operator==(const Kept&, const Kept&) = default;
};

constexpr UINT kDpiChanged = 0x02E0;
constexpr UINT kGetDpiScaledSize = 0x02E4;

class ScaleChange : public AtScale, public testing::WithParamInterface<int> {
 protected:
  Kept WhatIsKept() const {
    Kept kept;
    for (const app::ControlForm& form : app::Controls()) {
      HWND window = Handle(form.control);
      if (!window) continue;
      kept.texts.push_back(win32::WindowTextOf(window));
      kept.ticks.push_back(SendMessageW(window, BM_GETCHECK, 0, 0));
    }
    kept.focus = GetFocus();
    SendMessageW(kept.focus, EM_GETSEL, reinterpret_cast<WPARAM>(&kept.selection), 0);
    return kept;
  }

  std::vector<RECT> Places() const {
    std::vector<RECT> places;
    for (const app::ControlForm& form : app::Controls()) {
      if (Handle(form.control)) places.push_back(RectInClient(form.control));
    }
    return places;
  }

  // The outer size the window has at `dpi`: its client area at 100% scaled, in the frame the
  // system draws at `dpi`.
  static SIZE OuterSizeAt(int dpi) {
    const SIZE client = ClientSizeAt100();
    const RECT frame = FrameAt(dpi);
    return SIZE{MulDiv(client.cx, dpi, 96) + frame.right - frame.left,
                MulDiv(client.cy, dpi, 96) + frame.bottom - frame.top};
  }

  // Tells the window it now lies on a monitor at `dpi`, suggesting the rectangle the system
  // would: the same top-left corner, the size the window asked for.
  RECT MoveTo(int dpi) {
    SIZE size{};
    EXPECT_TRUE(SendMessageW(Main(), kGetDpiScaledSize, static_cast<WPARAM>(dpi),
                             reinterpret_cast<LPARAM>(&size)));
    RECT outer{};
    GetWindowRect(Main(), &outer);
    const RECT suggested{outer.left, outer.top, outer.left + size.cx, outer.top + size.cy};
    SendMessageW(Main(), kDpiChanged, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    Settle(Main());
    return suggested;
  }
};

TEST_P(ScaleChange, LaysTheWindowOutAgainKeepingEveryTextTickFocusAndCaret) {
  const int dpi = TestDpi();
  const int other = GetParam();
  SetWindowTextW(Handle(编辑框5), L"123");
  SetWindowTextW(Handle(编辑框2), L"便条\r\n第二行");
  // Not the layout fee's box: with it ticked and no fee, the timer would warn in a message box.
  SendMessageW(Handle(选择框6), BM_SETCHECK, BST_CHECKED, 0);
  SetFocus(Handle(编辑框5));
  SendMessageW(Handle(编辑框5), EM_SETSEL, 1, 2);
  Settle(Main());
  const Kept before = WhatIsKept();
  const std::vector<RECT> places_before = Places();

  const SIZE size = OuterSizeAt(other);
  const RECT suggested = MoveTo(other);
  EXPECT_EQ(suggested.right - suggested.left, size.cx) << "asked for the wrong width";
  EXPECT_EQ(suggested.bottom - suggested.top, size.cy) << "asked for the wrong height";
  RECT outer{};
  GetWindowRect(Main(), &outer);
  EXPECT_TRUE(EqualRect(&outer, &suggested))
      << "at " << e2e::Describe(outer) << ", suggested " << e2e::Describe(suggested);
  EXPECT_EQ(desktop().GetScale().Dpi(), other);
  EXPECT_EQ(ScaleProblems(other), std::vector<std::string>{}) << "at " << other << " DPI";
  EXPECT_TRUE(WhatIsKept() == before) << "a text, tick, the focus or the caret was lost";

  MoveTo(dpi);
  EXPECT_EQ(ScaleProblems(dpi), std::vector<std::string>{}) << "back at " << dpi << " DPI";
  const std::vector<RECT> places_after = Places();
  for (std::size_t i = 0; i < places_before.size(); ++i) {
    EXPECT_TRUE(EqualRect(&places_before[i], &places_after[i]))
        << "control " << i << " at " << e2e::Describe(places_after[i]) << ", before "
        << e2e::Describe(places_before[i]);
  }
  EXPECT_TRUE(WhatIsKept() == before) << "a text, tick, the focus or the caret was lost";
}

INSTANTIATE_TEST_SUITE_P(ToAnotherMonitor, ScaleChange, testing::Values(96, 120, 144, 192),
                         [](const testing::TestParamInfo<int>& info) {
                           return "dpi" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace scale_test
