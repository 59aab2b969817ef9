// The desktop as the handlers meet it, built hidden in this process: a handler finds the
// floating-point unit as the amount arithmetic needs it, whatever other code left it in.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/win32/system/text.h"
#include "app/win32/window/desktop.h"
#include "app/win32/window/main_window.h"

namespace win32 {
namespace {

using enum app::Control;

class HiddenDesktop : public testing::Test {
 protected:
  void SetUp() override {
    desktop_ = std::make_unique<Desktop>(GetModuleHandleW(nullptr));
    ASSERT_TRUE(desktop_->Build(MainWindowProcedure));
  }
  void TearDown() override {
    if (desktop_->Main()) DestroyWindow(desktop_->Main());
    MSG message;  // the quit message the window's end posts is not for this test program
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
  }

  std::unique_ptr<Desktop> desktop_;
};

void SetX87ControlWord(unsigned short control_word) {
  __asm__ volatile("fldcw %0" : : "m"(control_word));
}

TEST_F(HiddenDesktop, AHandlerComputesAtTheFullPrecisionWhateverTheUnitWasLeftIn) {
  // The six addends of the grand total: kept at a 64-bit significand the ones survive, at 53
  // bits they are lost against 1e17.
  const std::pair<app::Control, const char*> addends[] = {{编辑框8, "1e17"}, {编辑框9, "1"},
                                                          {编辑框10, "1"},   {编辑框11, "1"},
                                                          {编辑框12, "1"},   {编辑框13, "-1e17"}};
  for (const auto& [box, text] : addends) desktop_->SetText(box, text);
  SetX87ControlWord(0x27F);  // 53-bit precision, as a foreign DLL might leave it
  desktop_->Raise(按钮6, app::Event::Click);
  EXPECT_EQ(desktop_->Text(编辑框14), "4");
}

std::string Readable(const LOGFONTW& font) {
  return GbkFromWide(font.lfFaceName) + " " + std::to_string(font.lfHeight) + " " +
         std::to_string(font.lfWeight) + " charset " + std::to_string(font.lfCharSet) +
         " quality " + std::to_string(font.lfQuality);
}

// Each control's font as the live control hands it back: the stock GUI font, or the form's face,
// height and weight with the default character set and proof quality, nothing slanted or lined.
TEST_F(HiddenDesktop, EveryControlShowsTheFontOfTheForm) {
  LOGFONTW gui{};
  ASSERT_NE(GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof gui, &gui), 0);
  for (const app::ControlForm& form : app::Controls()) {
    HWND window = desktop_->Handle(form.control);
    if (!window) continue;  // the timer
    const auto font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
    LOGFONTW shown{};
    ASSERT_NE(GetObjectW(font, sizeof shown, &shown), 0) << "no font";
    const std::string name(form.name.begin(), form.name.end());
    if (form.font.gui) {
      EXPECT_EQ(font, GetStockObject(DEFAULT_GUI_FONT)) << name;
      EXPECT_EQ(Readable(shown), Readable(gui)) << name;
      continue;
    }
    EXPECT_EQ(GbkFromWide(shown.lfFaceName), form.font.face) << name;
    EXPECT_EQ(shown.lfHeight, -form.font.height) << name;
    EXPECT_EQ(shown.lfWeight, form.font.weight) << name;
    EXPECT_EQ(shown.lfCharSet, GB2312_CHARSET) << name;
    EXPECT_EQ(shown.lfQuality, PROOF_QUALITY) << name;
    EXPECT_EQ(shown.lfItalic | shown.lfUnderline | shown.lfStrikeOut, 0) << name;
    EXPECT_EQ(shown.lfWidth | shown.lfEscapement | shown.lfOrientation, 0) << name;
  }
}

// The timer's rules on writing Interval, with the system's own timers. Ticks are taken off the
// queue as they arrive, without running the handler.
class HiddenDesktopTimer : public HiddenDesktop {
 protected:
  // When ticks arrived, in ms since the test's start, while the thread waited `for_ms`.
  std::vector<ULONGLONG> TicksWithin(DWORD for_ms) {
    std::vector<ULONGLONG> ticks;
    const ULONGLONG until = GetTickCount64() + for_ms;
    MSG message;
    for (ULONGLONG now = GetTickCount64(); now < until; now = GetTickCount64()) {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(until - now), QS_TIMER);
      while (PeekMessageW(&message, desktop_->Main(), WM_TIMER, WM_TIMER, PM_REMOVE)) {
        ticks.push_back(GetTickCount64() - start_);
      }
    }
    return ticks;
  }

  const ULONGLONG start_ = GetTickCount64();
};

TEST_F(HiddenDesktopTimer, WritingTheSameIntervalDoesNotRestartTheCountdown) {
  desktop_->SetInterval(时钟1, 3000);
  ASSERT_TRUE(TicksWithin(2000).empty()) << "a tick before its interval";
  desktop_->SetInterval(时钟1, 3000);
  // Undisturbed, the first tick comes at 3000 ms; a restarted countdown would bring it at 5000.
  const std::vector<ULONGLONG> ticks = TicksWithin(2500);
  ASSERT_FALSE(ticks.empty()) << "the countdown was restarted";
  EXPECT_LT(ticks.front(), 4500u);
}

class TimerStoppedBy : public HiddenDesktopTimer, public testing::WithParamInterface<int> {};

TEST_P(TimerStoppedBy, AnIntervalOfZeroOrLess) {
  desktop_->SetInterval(时钟1, 500);
  ASSERT_FALSE(TicksWithin(1500).empty()) << "the timer did not run";
  desktop_->SetInterval(时钟1, GetParam());
  MSG queued;  // a tick that came due before the write
  while (PeekMessageW(&queued, desktop_->Main(), WM_TIMER, WM_TIMER, PM_REMOVE)) {
  }
  EXPECT_TRUE(TicksWithin(2000).empty()) << "ticks after Interval " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Intervals, TimerStoppedBy, testing::Values(0, -5, -1000),
                         [](const auto& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace win32
