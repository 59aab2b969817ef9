// How long the real window takes to show a long paste in an amount box: the time from Ctrl+V
// until the box reads the whole text, for a paste of 100 characters and one of 10,000, taken in
// turn in one window under the same Wine.
//   paste_bench --quorvane=PATH [--rounds=N]
// The clipboard is written before the time starts; each round empties the box first. The time
// ends when the box's text, read from outside the process, is the whole paste.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "bench/timing.h"
#include "tests/e2e/driver/driver.h"

namespace {

using bench::Median;
using bench::Now;

using enum app::Control;

constexpr app::Control kBox = 编辑框11;  // a custom amount: it reads the paste as an amount
constexpr std::size_t kShort = 100;
constexpr std::size_t kLong = 10000;

// Milliseconds from Ctrl+V until the box shows `text`; negative when it never does.
double TimePaste(const e2e::Quorvane& app, const std::wstring& text) {
  app.ReplaceText(kBox, L"");
  if (!e2e::SetClipboardText(text)) return -1;
  const std::string expected = e2e::Gbk(text);
  const double start = Now();
  app.PressKey('V', {VK_CONTROL});
  const double patience_end = start + e2e::kPatienceMs;
  while (Now() < patience_end) {
    if (app.Text(kBox).size() == expected.size() && app.Text(kBox) == expected) {
      return Now() - start;
    }
    Sleep(1);
  }
  return -1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  std::wstring quorvane;
  int rounds = 20;
  for (int i = 1; i < argc; ++i) {
    const std::wstring_view argument = argv[i];
    if (argument.starts_with(L"--quorvane=")) {
      quorvane = e2e::WindowsPath(argument.substr(11));
    } else if (argument.starts_with(L"--rounds=")) {
      rounds = std::max(1, _wtoi(argv[i] + 9));
    } else {
      std::fprintf(stderr, "usage: paste_bench --quorvane=PATH [--rounds=N]\n");
      return 2;
    }
  }
  auto app = e2e::Quorvane::Start({quorvane, {}});
  if (!app) {
    std::fprintf(stderr, "quorvane.exe did not show its window\n");
    return 1;
  }
  const std::wstring short_text(kShort, L'7');
  const std::wstring long_text(kLong, L'7');
  std::vector<double> short_ms;
  std::vector<double> long_ms;
  TimePaste(*app, long_text);  // unmeasured: the first paste warms the clipboard and the heap
  for (int round = 0; round < rounds; ++round) {
    const double s = TimePaste(*app, short_text);
    const double l = TimePaste(*app, long_text);
    if (s < 0 || l < 0) {
      std::fprintf(stderr, "the paste did not show in round %d\n", round);
      return 1;
    }
    short_ms.push_back(s);
    long_ms.push_back(l);
  }
  std::printf("%-22s %6s %10s %10s %10s\n", "paste, custom amount", "rounds", "median ms", "min ms",
              "max ms");
  for (const auto& [label, times] :
       {std::pair{"100 characters", &short_ms}, std::pair{"10,000 characters", &long_ms}}) {
    std::printf("%-22s %6d %10.1f %10.1f %10.1f\n", label, rounds, Median(*times),
                *std::min_element(times->begin(), times->end()),
                *std::max_element(times->begin(), times->end()));
  }
  std::printf("10,000 / 100 characters: %.2f (ratio of the medians)\n",
              Median(long_ms) / Median(short_ms));
  app->RequestClose();
  app->WaitForExit();
  return 0;
}
