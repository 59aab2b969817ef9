// What the operator feels all day: the time from a key, a paste or a click to the painted result,
// in quorvane.exe and in the bare form (the same controls and nothing else), under the same Wine.
//   input_bench --quorvane=PATH --bare=PATH --timed=PATH [--rounds=N]
// Each case is prepared without the clock (texts put in place, the window in front and painted),
// then the input is sent and the time runs until the result reads back from outside and every
// pending paint is done (FinishPainting: RedrawWindow with RDW_UPDATENOW sent into the program's
// thread returns when it has painted). Each round plays every case into both programs, the one
// that goes first alternating; the table gives the medians and the median of the rounds' ratios.
// The handlers' cases run in quorvane_timed.exe, quorvane.exe built with the handler clock
// (app/win32/window/handler_clock.h): its records split each time into the input's way to the
// handler, the handler's own work, and from its end until the result is painted.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bench/input/handler_record.h"
#include "bench/timing.h"
#include "tests/e2e/driver/driver.h"
#include "tests/e2e/driver/input.h"

namespace {

using bench::Median;
using bench::Now;
using e2e::Quorvane;
using enum app::Control;

constexpr int kBurstKeys = 200;
constexpr double kBurstKeyMs = 1000.0 / 30;  // 30 keys a second
constexpr UINT kReadTimeoutMs = 5000;

struct Failure {
  std::string what;
};

// What is being played, for a failure's message.
std::string playing;

// Polls until `condition` holds. Between two looks the program is asked for nothing (WM_NULL):
// the answer comes when its thread is next between messages, so the wait neither spins beside a
// busy program on its CPU nor sleeps past the moment.
void WaitFor(const Quorvane& app, const std::function<bool()>& condition, const char* what) {
  const double deadline = Now() + e2e::kPatienceMs;
  while (!condition()) {
    if (Now() > deadline) throw Failure{what};
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(app.Main(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kReadTimeoutMs, &ignored);
  }
}

std::size_t TextLength(const Quorvane& app, app::Control control) {
  DWORD_PTR length = 0;
  SendMessageTimeoutW(app.Find(control), WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kReadTimeoutMs,
                      &length);
  return length;
}

// The text is read only once its length is right: a long paste is read whole once.
void WaitForText(const Quorvane& app, app::Control control, const std::wstring& expected) {
  const std::string gbk = e2e::Gbk(expected);
  WaitFor(
      app, [&] { return TextLength(app, control) == expected.size() && app.Text(control) == gbk; },
      "the text did not show");
}

void Tap(WORD key) {
  e2e::KeyDown(key);
  e2e::KeyUp(key);
}

// Milliseconds from `start` until every pending paint is done.
double PaintedSince(const Quorvane& app, double start) {
  app.FinishPainting();
  return Now() - start;
}

// A box holding `text` with the caret at its end, the window in front and painted.
void Prepare(const Quorvane& app, app::Control box, std::wstring_view text) {
  try {
    app.ReplaceText(box, text);
  } catch (const std::runtime_error&) {
    // Under Wine the clipboard manager, started by a session's first copy, can take the
    // clipboard over while the program reads a paste, which then reads nothing. This is the
    // untimed setup: it pastes again. (The timed pastes come after the unmeasured round.)
    app.ReplaceText(box, text);
  }
  app.FinishPainting();
  app.WaitForDisplayEventsRead();
}

double TypeDigit(const Quorvane& app, app::Control box) {
  Prepare(app, box, L"12");
  const double start = Now();
  Tap('5');
  WaitForText(app, box, L"125");
  return PaintedSince(app, start);
}

double Backspace(const Quorvane& app) {
  Prepare(app, 编辑框5, L"125");
  const double start = Now();
  Tap(VK_BACK);
  WaitForText(app, 编辑框5, L"12");
  return PaintedSince(app, start);
}

// Tab (Shift+Tab) from 编辑框5 until the focus is back there, each stop's focus ring painted
// before the next key: the milliseconds per stop, and the stops.
struct Cycle {
  double ms_per_stop;
  std::vector<app::Control> stops;
};

Cycle TabCycle(const Quorvane& app, bool backward) {
  Prepare(app, 编辑框5, L"12");
  if (backward) e2e::KeyDown(VK_SHIFT);
  Cycle cycle{0, {}};
  double total = 0;
  for (std::optional<app::Control> at = 编辑框5;;) {
    const double start = Now();
    Tap(VK_TAB);
    std::optional<app::Control> seen;
    WaitFor(
        app,
        [&] {
          seen = app.Focus();
          return seen && seen != at;
        },
        "Tab did not move the focus");
    total += PaintedSince(app, start);
    at = seen;
    cycle.stops.push_back(*at);
    if (at == 编辑框5 || cycle.stops.size() > app::kControlCount) break;
  }
  if (backward) e2e::KeyUp(VK_SHIFT);
  cycle.ms_per_stop = total / static_cast<double>(cycle.stops.size());
  return cycle;
}

// Pastes that read nothing (see Prepare), played again; the run tells how many there were.
int pastes_again = 0;

double PasteOnce(const Quorvane& app, std::size_t characters) {
  Prepare(app, 编辑框11, L"");
  const std::wstring text(characters, L'7');
  if (!e2e::SetClipboardText(text)) throw Failure{"the clipboard could not be written"};
  e2e::KeyDown(VK_CONTROL);
  const double start = Now();
  Tap('V');
  WaitForText(app, 编辑框11, text);
  const double ms = PaintedSince(app, start);
  e2e::KeyUp(VK_CONTROL);
  return ms;
}

double PasteInto(const Quorvane& app, std::size_t characters) {
  try {
    return PasteOnce(app, characters);
  } catch (const Failure&) {
    if (!app.Text(编辑框11).empty()) throw;  // the paste arrived, but not whole
    ++pastes_again;
    return PasteOnce(app, characters);
  }
}

// 200 digits at 30 a second; every one must arrive, in order. The time runs from the last key.
double Burst(const Quorvane& app) {
  Prepare(app, 编辑框5, L"");
  std::wstring typed;
  const double first = Now();
  for (int key = 0; key < kBurstKeys; ++key) {
    while (Now() < first + key * kBurstKeyMs) Sleep(1);
    const wchar_t digit = static_cast<wchar_t>(L'0' + key % 10);
    Tap(static_cast<WORD>(digit));
    typed += digit;
  }
  const double last = Now();
  WaitForText(app, 编辑框5, typed);
  return PaintedSince(app, last);
}

// Medians of the handlers' cases, in milliseconds.
struct Split {
  double total;    // from the input until the result is painted
  double to;       // until the handler starts
  double handler;  // its own work
  double after;    // from its end until painted
};

class HandlerClockReader {
 public:
  explicit HandlerClockReader(DWORD process_id) {
    HANDLE mapping =
        OpenFileMappingW(FILE_MAP_READ, FALSE, bench::HandlerRecordsName(process_id).c_str());
    if (mapping) {
      records_ = static_cast<const bench::HandlerRecords*>(
          MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, sizeof(bench::HandlerRecords)));
    }
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    ms_per_count_ = 1000.0 / static_cast<double>(frequency.QuadPart);
  }
  bool Ready() const { return records_ != nullptr; }
  LONG64 Count(app::Control control) const { return Record(control).count; }
  double StartedMs(app::Control control) const { return Record(control).started * ms_per_count_; }
  double EndedMs(app::Control control) const { return Record(control).ended * ms_per_count_; }

 private:
  const bench::HandlerRecord& Record(app::Control control) const {
    return (*records_)[bench::RecordIndex(control)];
  }
  const bench::HandlerRecords* records_ = nullptr;
  double ms_per_count_ = 0;
};

// Sends the input with `act`, waits until `shown` holds, paints, and splits the time by the
// handler clock's record of `control` (which must have run exactly once).
Split TimeHandler(const Quorvane& app, const HandlerClockReader& clock, app::Control control,
                  const std::function<void()>& act, const std::function<bool()>& shown) {
  const LONG64 runs = clock.Count(control);
  const double start = Now();
  act();
  WaitFor(
      app, [&] { return clock.Count(control) > runs && shown(); }, "the result did not show");
  const double total = PaintedSince(app, start);
  if (clock.Count(control) != runs + 1) throw Failure{"the handler ran more than once"};
  const double started = clock.StartedMs(control);
  const double ended = clock.EndedMs(control);
  return {total, started - start, ended - started, start + total - ended};
}

POINT CentreOf(const Quorvane& app, app::Control control, int round) {
  RECT rect{};
  GetWindowRect(app.Find(control), &rect);
  // Every other round 3 pixels aside: never a double-click with the press of the round before.
  return {(rect.left + rect.right) / 2 + (round % 2) * 3, (rect.top + rect.bottom) / 2};
}

// A click whose pointer is already in place when the time starts.
std::function<void()> ClickOn(const Quorvane& app, app::Control control, int round) {
  const POINT point = CentreOf(app, control, round);
  app.BringToFront();
  e2e::MovePointer(point);
  app.WaitForDisplayEventsRead();
  return [point] {
    e2e::ButtonDown(point, e2e::Button::Left);
    e2e::ButtonUp(point, e2e::Button::Left);
  };
}

Split EnterCharge(const Quorvane& app, const HandlerClockReader& clock, int round) {
  Prepare(app, 编辑框5, round % 2 ? L"12" : L"13");
  const std::string before = app.Text(编辑框3);
  return TimeHandler(
      app, clock, 编辑框5, [] { Tap(VK_RETURN); }, [&] { return app.Text(编辑框3) != before; });
}

Split SaveSlot1(const Quorvane& app, const HandlerClockReader& clock, int round) {
  if (!app.Text(编辑框8).empty()) {
    app.RightClick(标签8);
    WaitFor(
        app, [&] { return app.Text(编辑框8).empty(); }, "slot 1 did not empty");
  }
  const std::string charge = app.Text(编辑框3);
  const std::string count = app.Text(编辑框5);
  if (charge.empty()) throw Failure{"no charge to save"};
  const auto click = ClickOn(app, 按钮3, round);
  return TimeHandler(app, clock, 按钮3, click, [&] {
    return app.Text(编辑框8) == charge && app.Text(标签9).find(count) != std::string::npos;
  });
}

Split GrandTotal(const Quorvane& app, const HandlerClockReader& clock, int round) {
  Prepare(app, 编辑框11, round % 2 ? L"5" : L"6");
  const std::string before = app.Text(编辑框14);
  const auto click = ClickOn(app, 按钮6, round);
  return TimeHandler(app, clock, 按钮6, click, [&] { return app.Text(编辑框14) != before; });
}

Split LayoutFeeOn(const Quorvane& app, const HandlerClockReader& clock, int round) {
  if (app.Checked(选择框7)) {
    app.Click(选择框7);
    WaitFor(
        app, [&] { return !app.Checked(选择框7) && app.Text(编辑框7) == "0"; },
        "the layout fee did not go off");
  }
  app.FinishPainting();
  const auto click = ClickOn(app, 选择框7, round);
  return TimeHandler(app, clock, 选择框7, click,
                     [&] { return app.Checked(选择框7) && app.Text(编辑框7) == "6.00"; });
}

// One row of the comparison: each program's times, round by round.
struct Row {
  const char* name;
  std::vector<double> quorvane;
  std::vector<double> bare;
};

// A name of the form in a column of `width` characters: GBK gives a Chinese character two bytes
// and two columns, so it is padded in GBK and then made readable.
std::string Column(std::string_view gbk, std::size_t width = 30) {
  std::string padded(gbk);
  if (padded.size() < width) padded.resize(width, ' ');
  return e2e::Readable(padded);
}

void PrintRow(const Row& row) {
  std::vector<double> ratios;
  for (std::size_t round = 0; round < row.quorvane.size(); ++round) {
    ratios.push_back(row.quorvane[round] / row.bare[round]);
  }
  std::printf("%s %10.2f %10.2f %10.3f %10.3f\n", Column(row.name).c_str(), Median(row.quorvane),
              Median(row.bare), Median(ratios), Median(row.quorvane) / Median(row.bare));
}

struct HandlerRow {
  const char* name;
  std::vector<Split> splits;
};

void PrintHandlerRow(const HandlerRow& row) {
  const auto column = [&](double Split::*field) {
    std::vector<double> values;
    for (const Split& split : row.splits) values.push_back(split.*field);
    return values;
  };
  const std::vector<double> handler = column(&Split::handler);
  std::printf("%s %10.2f %10.2f %10.3f %10.3f %10.2f\n", Column(row.name).c_str(),
              Median(column(&Split::total)), Median(column(&Split::to)), Median(handler),
              *std::max_element(handler.begin(), handler.end()), Median(column(&Split::after)));
}

std::string Names(const std::vector<app::Control>& stops) {
  std::string names;
  for (app::Control stop : stops) names += e2e::NameOf(stop) + " ";
  return names;
}

bool TakeOption(std::wstring_view argument, std::wstring_view name, std::wstring& value) {
  if (!argument.starts_with(name)) return false;
  value = argument.substr(name.size());
  return true;
}

std::optional<Quorvane> StartProgram(const std::wstring& path) {
  wchar_t full[MAX_PATH] = {};
  GetFullPathNameW(e2e::WindowsPath(path).c_str(), MAX_PATH, full, nullptr);
  return Quorvane::Start({full, {}});
}

int Run(const Quorvane& quorvane, const Quorvane& bare, const Quorvane& timed, int rounds) {
  const HandlerClockReader clock(timed.ProcessId());
  if (!clock.Ready()) throw Failure{"quorvane_timed.exe publishes no handler clock"};
  Row digit5{"digit into 编辑框5", {}, {}};
  Row backspace{"Backspace in 编辑框5", {}, {}};
  Row digit11{"digit into 编辑框11", {}, {}};
  Row tab{"Tab, per stop of the cycle", {}, {}};
  Row shift_tab{"Shift+Tab, per stop", {}, {}};
  Row paste_short{"paste 100 into 编辑框11", {}, {}};
  Row paste_long{"paste 10,000 into 编辑框11", {}, {}};
  Row burst{"200-key burst, last key", {}, {}};
  HandlerRow enter{"Enter in 编辑框5 (charge)", {}};
  HandlerRow slot1{"click 按钮3 (slot 1, remark)", {}};
  HandlerRow total{"click 按钮6 (total)", {}};
  HandlerRow fee{"tick 选择框7 (layout fee)", {}};
  std::vector<app::Control> cycle[2][2];  // [program][backward]

  // Unmeasured first: the first paste warms the clipboard and the heap, the first cycle finds
  // the stops.
  for (const Quorvane* app : {&quorvane, &bare}) {
    playing = std::string(app == &bare ? "bare form" : "quorvane.exe") + ", unmeasured";
    PasteInto(*app, 10000);
    cycle[app == &bare][0] = TabCycle(*app, false).stops;
    cycle[app == &bare][1] = TabCycle(*app, true).stops;
  }
  for (int round = 0; round < rounds; ++round) {
    const Quorvane* order[2] = {&quorvane, &bare};
    if (round % 2) std::swap(order[0], order[1]);
    for (const Quorvane* app : order) {
      playing = std::string(app == &bare ? "bare form" : "quorvane.exe") + ", round " +
                std::to_string(round + 1);
      const auto add = [&](Row& row, double ms) {
        (app == &quorvane ? row.quorvane : row.bare).push_back(ms);
      };
      add(digit5, TypeDigit(*app, 编辑框5));
      add(backspace, Backspace(*app));
      add(digit11, TypeDigit(*app, 编辑框11));
      for (bool backward : {false, true}) {
        const Cycle run = TabCycle(*app, backward);
        if (run.stops != cycle[app == &bare][backward]) throw Failure{"the Tab cycle changed"};
        add(backward ? shift_tab : tab, run.ms_per_stop);
      }
      add(paste_short, PasteInto(*app, 100));
      add(paste_long, PasteInto(*app, 10000));
      add(burst, Burst(*app));
    }
    playing = "quorvane_timed.exe, round " + std::to_string(round + 1);
    enter.splits.push_back(EnterCharge(timed, clock, round));
    slot1.splits.push_back(SaveSlot1(timed, clock, round));
    total.splits.push_back(GrandTotal(timed, clock, round));
    fee.splits.push_back(LayoutFeeOn(timed, clock, round));
    std::fprintf(stderr, "round %d of %d done\n", round + 1, rounds);
  }

  std::printf("%-30s %10s %10s %10s %10s\n", "input, until painted", "quorvane", "bare form",
              "ratio", "of medians");
  for (const Row* row :
       {&digit5, &backspace, &digit11, &tab, &shift_tab, &paste_short, &paste_long, &burst}) {
    PrintRow(*row);
  }
  std::printf(
      "(%d rounds; medians in ms; ratio: the median of the rounds' ratios quorvane.exe / bare "
      "form)\n"
      "Tab cycle, quorvane.exe, %zu stops: %s\n"
      "Tab cycle, bare form,    %zu stops: %s\n"
      "200-key burst: every key arrived, in order, in every round.\n"
      "Pastes that read an empty clipboard and were played again: %d\n\n",
      rounds, cycle[0][0].size(), Names(cycle[0][0]).c_str(), cycle[1][0].size(),
      Names(cycle[1][0]).c_str(), pastes_again);
  std::printf("%-30s %10s %10s %10s %10s %10s\n", "handler, quorvane_timed.exe", "total",
              "to handler", "handler", "max", "to painted");
  for (const HandlerRow* row : {&enter, &slot1, &total, &fee}) PrintHandlerRow(*row);
  std::printf(
      "(medians in ms: from the input until painted; until the handler starts; its own work, and "
      "its\n largest; from its end until painted)\n");
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  std::wstring quorvane_path;
  std::wstring bare_path;
  std::wstring timed_path;
  std::wstring rounds_text = L"10";
  for (int i = 1; i < argc; ++i) {
    if (!TakeOption(argv[i], L"--quorvane=", quorvane_path) &&
        !TakeOption(argv[i], L"--bare=", bare_path) &&
        !TakeOption(argv[i], L"--timed=", timed_path) &&
        !TakeOption(argv[i], L"--rounds=", rounds_text)) {
      std::fprintf(stderr, "unknown argument: %ls\n", argv[i]);
      return 2;
    }
  }
  if (quorvane_path.empty() || bare_path.empty() || timed_path.empty()) {
    std::fprintf(stderr,
                 "usage: input_bench --quorvane=PATH --bare=PATH --timed=PATH [--rounds=N]\n");
    return 2;
  }
  auto quorvane = StartProgram(quorvane_path);
  auto bare = StartProgram(bare_path);
  auto timed = StartProgram(timed_path);
  if (!quorvane || !bare || !timed) {
    std::fprintf(stderr, "a program did not show its window\n");
    return 1;
  }
  try {
    const int result = Run(*quorvane, *bare, *timed, std::max(1, _wtoi(rounds_text.c_str())));
    for (const Quorvane* app : {&*quorvane, &*bare, &*timed}) app->RequestClose();
    return result;
  } catch (const Failure& failure) {
    std::fprintf(stderr, "input_bench: %s: %s\n", playing.c_str(), failure.what.c_str());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "input_bench: %s: %s\n", playing.c_str(), error.what());
  }
  return 1;
}
