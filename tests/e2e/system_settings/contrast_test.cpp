// The window in the system's colour scheme, read from the screen's pixels. In high contrast
// (black or white) every caption and value stands out from its background by at least 4.5:1 and
// is drawn in the system's text colours; in the usual colours every text keeps the form's colour.
// A switch of scheme while the program runs repaints it in the new colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/form.h"
#include "app/win32/system/text.h"
#include "tests/e2e/driver/driver.h"
#include "tests/e2e/scale/expected_layout.h"
#include "tests/e2e/skin/shown_window.h"
#include "tests/e2e/system_settings/settings.h"

namespace settings_test {
namespace {

using e2e::Pixels;
using enum app::Control;

double Channel(int value) {
  const double c = value / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(COLORREF colour) {
  return 0.2126 * Channel(GetRValue(colour)) + 0.7152 * Channel(GetGValue(colour)) +
         0.0722 * Channel(GetBValue(colour));
}

// The contrast ratio of two colours, from 1 (the same) to 21 (black and white).
double ContrastRatio(COLORREF a, COLORREF b) {
  const double lighter = std::max(Luminance(a), Luminance(b));
  const double darker = std::min(Luminance(a), Luminance(b));
  return (lighter + 0.05) / (darker + 0.05);
}

// What the area of a text shows: the colour most of it has (the background), and the colour of
// the text's strokes, if any. Smoothed edges blend the two, so the strokes' own colour is the one
// farthest from the background (a small caption's thin strokes may have only a pixel or two of
// it).
struct Reading {
  COLORREF background = 0;
  std::optional<COLORREF> text;
};

Reading Read(const Pixels& area) {
  std::map<COLORREF, int> counts;
  for (int y = 0; y < area.Height(); ++y) {
    for (int x = 0; x < area.Width(); ++x) ++counts[area.At(x, y)];
  }
  Reading reading;
  if (counts.empty()) return reading;
  const auto by_count = [](const auto& a, const auto& b) { return a.second < b.second; };
  reading.background = std::max_element(counts.begin(), counts.end(), by_count)->first;
  double farthest = 1.0;
  for (const auto& entry : counts) {
    const COLORREF colour = entry.first;
    const double ratio = ContrastRatio(colour, reading.background);
    if (colour != reading.background && ratio > farthest) {
      farthest = ratio;
      reading.text = colour;
    }
  }
  return reading;
}

std::string Hex(COLORREF colour) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%06lX", static_cast<unsigned long>(colour));
  return text;
}

RECT InClientOf(HWND main, RECT screen) {
  MapWindowPoints(HWND_DESKTOP, main, reinterpret_cast<POINT*>(&screen), 2);
  return screen;
}

// Where the control draws its text, in the main window's client area, at 100%: a label all of
// it, a push button inside its frame and focus ring, a check box right of its box, a group box
// its caption, an edit box its client area. What a control listed before it in the same parent
// covers is left out.
RECT TextArea(HWND main, HWND window, const app::ControlForm& form) {
  RECT whole{};
  GetWindowRect(window, &whole);
  RECT area = InClientOf(main, whole);
  switch (form.kind) {
    case app::Kind::按钮:
      InflateRect(&area, -4, -4);
      break;
    case app::Kind::选择框:
      area.left += 13 + 4;
      break;
    case app::Kind::分组框: {
      HFONT font = scale_test::MakeFont(form.font, 96);
      const SIZE caption = scale_test::Measure(font, win32::WindowTextOf(window));
      DeleteObject(font);
      area.left += 8;
      area.right = std::min<LONG>(area.right, area.left + caption.cx);
      area.bottom = area.top + caption.cy;
      break;
    }
    case app::Kind::编辑框: {
      RECT client{};
      GetClientRect(window, &client);
      MapWindowPoints(window, main, reinterpret_cast<POINT*>(&client), 2);
      area = client;
      InflateRect(&area, -1, -1);
      break;
    }
    default:
      break;
  }
  for (const app::ControlForm& above : app::Controls()) {
    if (above.control == form.control) break;
    if (above.parent != form.parent || above.kind == app::Kind::时钟 || !above.visible) continue;
    RECT other{};
    GetWindowRect(GetDlgItem(GetParent(window), app::ControlId(above.control)), &other);
    other = InClientOf(main, other);
    RECT overlap{};
    if (IntersectRect(&overlap, &area, &other) && other.left > area.left) area.right = other.left;
  }
  return area;
}

// The main window's client area as the screen shows it.
Pixels ClientPicture(HWND main) {
  RECT outer{};
  GetWindowRect(main, &outer);
  POINT origin{0, 0};
  ClientToScreen(main, &origin);
  RECT client{};
  GetClientRect(main, &client);
  OffsetRect(&client, origin.x - outer.left, origin.y - outer.top);
  return Pixels::FromScreen(main).Part(client);
}

// The controls that show a caption or a value: visible, enabled (the system greys a disabled
// one, and no contrast rule holds for it) and not empty.
std::vector<const app::ControlForm*> TextControls(HWND main) {
  std::vector<const app::ControlForm*> shown;
  for (const app::ControlForm& form : app::Controls()) {
    HWND window = GetDlgItem(main, app::ControlId(form.control));
    if (!window) {
      for (const app::ControlForm& group : app::Controls()) {
        if (group.kind != app::Kind::分组框) continue;
        window = GetDlgItem(GetDlgItem(main, app::ControlId(group.control)),
                            app::ControlId(form.control));
        if (window) break;
      }
    }
    if (!window || !IsWindowVisible(window) || !IsWindowEnabled(window)) continue;
    shown.push_back(&form);
  }
  return shown;
}

HWND WindowOf(HWND main, const app::ControlForm& form) {
  HWND parent = form.parent ? GetDlgItem(main, app::ControlId(*form.parent)) : main;
  return GetDlgItem(parent, app::ControlId(form.control));
}

bool IsSystemTextColour(COLORREF colour) {
  return colour == GetSysColor(COLOR_WINDOWTEXT) || colour == GetSysColor(COLOR_BTNTEXT);
}
bool IsSystemBackground(COLORREF colour) {
  return colour == GetSysColor(COLOR_WINDOW) || colour == GetSysColor(COLOR_BTNFACE);
}

// One line for each caption or value that cannot be read in high contrast: too little contrast,
// or not in the system's colours.
std::vector<std::string> UnreadableTexts(HWND main) {
  const Pixels picture = ClientPicture(main);
  std::vector<std::string> problems;
  for (const app::ControlForm* form : TextControls(main)) {
    HWND window = WindowOf(main, *form);
    if (win32::WindowTextOf(window).empty()) continue;
    const Reading reading = Read(picture.Part(TextArea(main, window, *form)));
    const double ratio = reading.text ? ContrastRatio(*reading.text, reading.background) : 1.0;
    const std::string seen = (reading.text ? Hex(*reading.text) : std::string("nothing")) + " on " +
                             Hex(reading.background);
    if (ratio < 4.5) {
      char line[160];
      std::snprintf(line, sizeof line, "%s: %s, contrast %.2f:1",
                    e2e::NameOf(form->control).c_str(), seen.c_str(), ratio);
      problems.push_back(line);
    } else if (!IsSystemTextColour(*reading.text) || !IsSystemBackground(reading.background)) {
      problems.push_back(e2e::NameOf(form->control) + ": " + seen + ", not the system's colours");
    }
  }
  return problems;
}

// The colour the form gives the text of a control, as the window starts: push buttons take the
// skin's caption colour, black.
COLORREF FormTextColour(const app::ControlForm& form) {
  return form.kind == app::Kind::按钮 ? 0 : form.text_colour;
}

// One line for each caption or value that is not in the form's own colour.
std::vector<std::string> TextsNotInTheFormsColours(HWND main) {
  const Pixels picture = ClientPicture(main);
  std::vector<std::string> problems;
  for (const app::ControlForm* form : TextControls(main)) {
    HWND window = WindowOf(main, *form);
    if (win32::WindowTextOf(window).empty()) continue;
    const Reading reading = Read(picture.Part(TextArea(main, window, *form)));
    if (reading.text != FormTextColour(*form)) {
      problems.push_back(e2e::NameOf(form->control) + ": " +
                         (reading.text ? Hex(*reading.text) : std::string("nothing")) + " on " +
                         Hex(reading.background) + ", the form's " + Hex(FormTextColour(*form)));
    }
  }
  return problems;
}

// quorvane.exe with a value in every edit box that takes one.
class Contrast : public testing::Test {
 protected:
  void SetUp() override {
    app_ = e2e::Quorvane::Start({QuorvaneExe(), {}});
    ASSERT_TRUE(app_.has_value()) << "quorvane.exe did not show its window";
    for (const app::ControlForm& form : app::Controls()) {
      if (form.kind != app::Kind::编辑框 || !form.visible) continue;
      DWORD_PTR done = 0;
      SendMessageTimeoutW(app_->Find(form.control), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"8.8"),
                          SMTO_ABORTIFHUNG, e2e::kPatienceMs, &done);
    }
  }
  void TearDown() override {
    if (!app_) return;
    DWORD_PTR done = 0;  // empty notes, or the window would not close
    SendMessageTimeoutW(app_->Find(编辑框2), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""),
                        SMTO_ABORTIFHUNG, e2e::kPatienceMs, &done);
    app_->RequestClose();
    EXPECT_EQ(app_->WaitForExit(), std::optional<int>(0));
  }

  e2e::Quorvane& app() { return *app_; }

 private:
  std::optional<e2e::Quorvane> app_;
};

TEST_F(Contrast, EveryCaptionAndValueCanBeReadInTheScheme) {
  const Pixels whole = app().Picture(app().Main());
  if (!ScreenshotPath().empty()) {
    EXPECT_TRUE(whole.SaveBitmap(ScreenshotPath()))
        << "cannot write " << e2e::Utf8(ScreenshotPath());
  }
  if (TestScheme() == Scheme::Normal) {
    EXPECT_EQ(TextsNotInTheFormsColours(app().Main()), std::vector<std::string>{});
  } else {
    EXPECT_EQ(UnreadableTexts(app().Main()), std::vector<std::string>{});
  }
}

// The colours of the usual scheme and of high contrast black, the ones the window uses.
constexpr int kSchemeParts[] = {COLOR_WINDOW,   COLOR_WINDOWTEXT, COLOR_BTNFACE,      COLOR_BTNTEXT,
                                COLOR_GRAYTEXT, COLOR_HIGHLIGHT,  COLOR_HIGHLIGHTTEXT};
constexpr COLORREF kUsualColours[] = {RGB(255, 255, 255), RGB(0, 0, 0),       RGB(240, 240, 240),
                                      RGB(0, 0, 0),       RGB(109, 109, 109), RGB(0, 120, 215),
                                      RGB(255, 255, 255)};
constexpr COLORREF kHighContrastBlack[] = {
    RGB(0, 0, 0),     RGB(255, 255, 255), RGB(0, 0, 0), RGB(255, 255, 255),
    RGB(63, 242, 63), RGB(26, 235, 255),  RGB(0, 0, 0)};
constexpr int kPartCount = sizeof kSchemeParts / sizeof kSchemeParts[0];

// The real main window in this process, which answers the high-contrast question through the
// same hook as quorvane_high_contrast.exe; the system is switched as Windows switches it: the
// recorded mode, the colours (SetSysColors tells every window), and WM_SETTINGCHANGE.
class ContrastSwitch : public skin_test::ShownWindow {
 protected:
  void SetUp() override {
    if (TestScheme() != Scheme::White) GTEST_SKIP() << "switches from the white scheme";
    for (int i = 0; i < kPartCount; ++i) before_[i] = GetSysColor(kSchemeParts[i]);
    ShownWindow::SetUp();
  }
  void TearDown() override {
    if (TestScheme() != Scheme::White) return;
    Switch(true, before_);
    ShownWindow::TearDown();
  }

  void Switch(bool high_contrast, const COLORREF (&colours)[kPartCount]) {
    HKEY key = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Accessibility\\HighContrast", 0, nullptr, 0,
                    KEY_SET_VALUE, nullptr, &key, nullptr);
    const wchar_t* flags = high_contrast ? L"127" : L"126";
    RegSetValueExW(key, L"Flags", 0, REG_SZ, reinterpret_cast<const BYTE*>(flags),
                   static_cast<DWORD>((wcslen(flags) + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
    SetSysColors(kPartCount, kSchemeParts, colours);
    SendMessageW(Main(), WM_SYSCOLORCHANGE, 0, 0);
    SendMessageW(Main(), WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
    skin_test::Settle(Main());
  }

 private:
  COLORREF before_[kPartCount] = {};
};

TEST_F(ContrastSwitch, RepaintsInTheNewColoursWithoutARestart) {
  Switch(false, kUsualColours);
  EXPECT_EQ(TextsNotInTheFormsColours(Main()), std::vector<std::string>{})
      << "high contrast switched off";
  Switch(true, kHighContrastBlack);
  EXPECT_EQ(UnreadableTexts(Main()), std::vector<std::string>{}) << "switched to black";
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(0, 0, 0)) << "the switch did not take";
}

}  // namespace
}  // namespace settings_test
