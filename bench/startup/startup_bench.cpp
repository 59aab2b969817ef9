// Start-up of quorvane.exe against the bare form (the same controls, nothing else) and an empty
// window, all built the same way, under the same Wine. For each start it measures, from launch:
//   shown    the window is shown in front;
//   key      it has taken a key press sent the moment it showed (the focused control's text ends
//            with the digit);
//   painted  then every pending paint is done: RedrawWindow with RDW_UPDATENOW | RDW_ALLCHILDREN,
//            called from here, sends each one into the program's thread and returns when they are
//            done, so the window shows the key;
// and the private memory of the process after painting.
//   startup_bench --quorvane=PATH --bare=PATH --empty=PATH [--rounds=N]
// Each round starts the three programs one after the other in rotating order, with the
// wineserver already running (as it is for an operator's second start).
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cwctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/timing.h"
#include "tests/e2e/driver/driver.h"

namespace {

using bench::Median;
using bench::Now;

constexpr DWORD kPatienceMs = 15000;

struct Sample {
  double shown_ms = 0;
  double key_ms = 0;
  double painted_ms = 0;
  double private_kib = 0;
};

struct Program {
  const char* name;
  std::wstring path;
  std::vector<Sample> samples;

  template <typename Field>
  std::vector<double> Column(Field field) const {
    std::vector<double> values;
    for (const Sample& sample : samples) values.push_back(sample.*field);
    return values;
  }
};

// The process's topmost visible top-level window.
HWND ShownWindow(DWORD process_id) {
  for (const e2e::TopLevelWindow& shown : e2e::ShownTopLevelWindows()) {
    if (shown.process_id == process_id) return shown.window;
  }
  return nullptr;
}

std::wstring FocusedText(HWND main) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(main, nullptr), &info) || !info.hwndFocus) {
    return {};
  }
  wchar_t text[256] = {};
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(info.hwndFocus, WM_GETTEXT, 255, reinterpret_cast<LPARAM>(text),
                      SMTO_ABORTIFHUNG, kPatienceMs, &copied);
  return std::wstring(text, copied);
}

void PressDigit() {
  for (DWORD flags : {DWORD{0}, DWORD{KEYEVENTF_KEYUP}}) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = '5';
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW('5', MAPVK_VK_TO_VSC));
    input.ki.dwFlags = flags;
    SendInput(1, &input, sizeof input);
  }
}

// Polls with a short step until the condition holds; false when the patience ran out.
template <typename Condition>
bool PollUntil(Condition condition) {
  const double deadline = Now() + kPatienceMs;
  while (!condition()) {
    if (Now() > deadline) return false;
    Sleep(1);
  }
  return true;
}

// Wine does not report another process's memory (GetProcessMemoryInfo gives 0), so the Linux
// process that runs the program is looked up through drive Z: by its command line, which Wine
// sets to the program's Windows path, and its private memory is read from smaps_rollup: the
// resident pages that no other process shares, clean and dirty, in KiB.
std::string ReadWhole(const std::wstring& path) {
  std::ifstream file(std::filesystem::path(path), std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

double PrivateKib(const std::wstring& program_path) {
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, program_path.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string wanted(static_cast<std::size_t>(size), '\0');  // ends with the zero of argv[0]
  WideCharToMultiByte(CP_UTF8, 0, program_path.c_str(), -1, wanted.data(), size, nullptr, nullptr);
  wanted = Lower(wanted);
  for (const auto& entry : std::filesystem::directory_iterator(L"Z:\\proc")) {
    const std::wstring pid = entry.path().filename().wstring();
    if (pid.empty() || !std::all_of(pid.begin(), pid.end(), iswdigit)) continue;
    if (!Lower(ReadWhole(entry.path().wstring() + L"\\cmdline")).starts_with(wanted)) continue;
    std::istringstream rollup(ReadWhole(entry.path().wstring() + L"\\smaps_rollup"));
    double kib = 0;
    for (std::string line; std::getline(rollup, line);) {
      if (line.starts_with("Private_Clean:") || line.starts_with("Private_Dirty:")) {
        kib += std::stod(line.substr(line.find(':') + 1));
      }
    }
    return kib;
  }
  return 0;
}

std::optional<Sample> StartOnce(const Program& program) {
  std::wstring command_line = L"\"" + program.path + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  const double start = Now();
  if (!CreateProcessW(program.path.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0,
                      nullptr, nullptr, &startup, &process)) {
    return std::nullopt;
  }
  CloseHandle(process.hThread);
  HWND main = nullptr;
  const bool shown = PollUntil([&] {
    main = ShownWindow(process.dwProcessId);
    return main && GetForegroundWindow() == main;
  });
  Sample sample;
  sample.shown_ms = Now() - start;
  if (shown) PressDigit();
  const bool taken = shown && PollUntil([&] { return FocusedText(main).ends_with(L'5'); });
  sample.key_ms = Now() - start;
  if (taken) {
    e2e::FinishPainting(main);
    sample.painted_ms = Now() - start;
    sample.private_kib = PrivateKib(program.path);
  }
  if (main) PostMessageW(main, WM_CLOSE, 0, 0);
  const bool ended = WaitForSingleObject(process.hProcess, kPatienceMs) == WAIT_OBJECT_0;
  if (!ended) TerminateProcess(process.hProcess, 1);
  CloseHandle(process.hProcess);
  if (!taken || !ended) return std::nullopt;
  return sample;
}

void Report(const Program& program) {
  const std::vector<double> painted = program.Column(&Sample::painted_ms);
  std::printf("%-12s %5zu %9.1f %9.1f %11.1f %9.1f %9.1f %12.0f\n", program.name,
              program.samples.size(), Median(program.Column(&Sample::shown_ms)),
              Median(program.Column(&Sample::key_ms)), Median(painted),
              *std::min_element(painted.begin(), painted.end()),
              *std::max_element(painted.begin(), painted.end()),
              Median(program.Column(&Sample::private_kib)));
}

// The median of the rounds' ratios, and the ratio of the medians.
void ReportRatio(const char* what, const Program& over, const Program& under,
                 double Sample::*field) {
  std::vector<double> ratios;
  for (std::size_t round = 0; round < over.samples.size(); ++round) {
    ratios.push_back(over.samples[round].*field / under.samples[round].*field);
  }
  std::printf("%-8s %s / %s: %.3f (median of the rounds' ratios; ratio of the medians %.3f)\n",
              what, over.name, under.name, Median(ratios),
              Median(over.Column(field)) / Median(under.Column(field)));
}

bool TakeOption(std::wstring_view argument, std::wstring_view name, std::wstring& value) {
  if (!argument.starts_with(name)) return false;
  value = argument.substr(name.size());
  return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  Program quorvane{"quorvane.exe", {}, {}};
  Program bare{"bare form", {}, {}};
  Program empty{"empty window", {}, {}};
  Program* const programs[] = {&quorvane, &bare, &empty};
  std::wstring rounds_text = L"20";
  for (int i = 1; i < argc; ++i) {
    if (!TakeOption(argv[i], L"--quorvane=", quorvane.path) &&
        !TakeOption(argv[i], L"--bare=", bare.path) &&
        !TakeOption(argv[i], L"--empty=", empty.path) &&
        !TakeOption(argv[i], L"--rounds=", rounds_text)) {
      std::fprintf(stderr, "unknown argument: %ls\n", argv[i]);
      return 2;
    }
  }
  if (quorvane.path.empty() || bare.path.empty() || empty.path.empty()) {
    std::fprintf(stderr,
                 "usage: startup_bench --quorvane=PATH --bare=PATH --empty=PATH [--rounds=N]\n");
    return 2;
  }
  for (Program* program : programs) {
    wchar_t full[MAX_PATH] = {};
    GetFullPathNameW(e2e::WindowsPath(program->path).c_str(), MAX_PATH, full, nullptr);
    program->path = full;
  }
  const int rounds = std::max(1, _wtoi(rounds_text.c_str()));

  // One start of each first, unmeasured: the first start of a program loads it from the disk.
  for (Program* program : programs) {
    if (!StartOnce(*program)) {
      std::fprintf(stderr, "%s did not take a key press\n", program->name);
      return 1;
    }
  }
  for (int round = 0; round < rounds; ++round) {
    for (int turn = 0; turn < 3; ++turn) {
      Program& program = *programs[(round + turn) % 3];
      const auto sample = StartOnce(program);
      if (!sample) {
        std::fprintf(stderr, "%s did not take a key press in round %d\n", program.name, round);
        return 1;
      }
      program.samples.push_back(*sample);
    }
  }
  std::printf("%-12s %5s %9s %9s %11s %9s %9s %12s\n", "program", "runs", "shown ms", "key ms",
              "painted ms", "min ms", "max ms", "private KiB");
  for (const Program* program : programs) Report(*program);
  std::printf(
      "(medians; shown: the window is in front; key: it has taken a key press; painted: every\n"
      " pending paint is done after that; min and max are of painted; private memory after "
      "painting)\n\n");
  ReportRatio("painted", quorvane, bare, &Sample::painted_ms);
  ReportRatio("painted", bare, empty, &Sample::painted_ms);
  ReportRatio("memory", quorvane, bare, &Sample::private_kib);
  ReportRatio("memory", bare, empty, &Sample::private_kib);
  return 0;
}
