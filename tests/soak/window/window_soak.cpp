// The operator who never stops, against the real quorvane.exe under Wine (or on Windows): a
// warm-up first draws every character the run will type in every font of the edit boxes; then the
// seeded generator drives the window with real input, every rule is checked after every action,
// and the process's GDI objects, USER objects, handles and private bytes, and the busy bytes of
// its heaps (ours, the C runtime's, apart from Wine's) are read back at checkpoints. Then an hour
// of timer ticks runs, with the fee-floor warning opened and closed while keys are typed; then the
// window is closed and must end with exit code 0.
//
//   window_soak --quorvane=PATH [--seed=S] [--actions=N] [--baseline=N] [--every=N]
//               [--hour-ticks=N] [--ticks-per-warning=N] [--plant-leak=BYTES]
//
// Readings are taken before and after the warm-up, once the first `baseline` actions are played,
// then every `every` actions, every 600 ticks of the hour and at the end; none after the baseline
// may exceed the baseline reading by more than the limits below. A reading that fails stops the
// run: a quantity not measured is never flat. --plant-leak makes the program keep that many bytes
// of its C runtime heap after every action, to show that the rule for our memory catches it. The
// program exits with 0 when every rule held, 1 otherwise.
#include <cstdio>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/form.h"
#include "tests/e2e/driver/driver.h"
#include "tests/soak/arguments.h"
#include "tests/soak/generator.h"
#include "tests/soak/window/heap_reader.h"
#include "tests/soak/window/live_run.h"
#include "tests/soak/window/live_window.h"
#include "tests/soak/window/resources.h"
#include "tests/soak/window/warm_up.h"

namespace {

// What a reading may hold beyond the baseline. The counts of objects and handles wander by a
// few as the system caches brushes and device contexts; the heap keeps pages it has touched. A
// leak of one object per action or per box exceeds these long before the end of a run, and so
// does a leak of a few hundred bytes per action over ten thousand actions.
constexpr soak::Resources kGrowthLimit{16, 4, 8, 2 << 20};
// Our memory, the busy bytes of the C runtime heap, stays the same to the byte from one reading
// to the next once the window has been used (85,897 bytes in the 64-bit program over 30,000
// actions): the texts live in the edit controls, in Wine's heap, and a handler frees what it
// allocates before it returns, before the reading. 8 KiB leaves room for a few strings kept by
// a change of state; a leak of 100 bytes per action exceeds it within 82 actions.
constexpr unsigned long long kOurGrowthLimit = 8 << 10;
// Wine's heaps, once the first actions have opened every kind of box and menu, hold what the
// boxes and menus hold at the moment: over 30,000 actions their busy bytes went up and down
// between 410 and 635 KB, 150 KB at most from one reading to another, with no trend. 256 KiB
// above the baseline holds that wander; a cache that keeps growing by 10 bytes an action
// exceeds it within 30,000 actions.
constexpr unsigned long long kWineGrowthLimit = 256 << 10;
constexpr long long kTicksPerReading = 600;
// Actions shown before a failure, to replay them or paste them into a test.
constexpr std::size_t kActionsShown = 40;

struct Options {
  std::wstring quorvane;
  unsigned long long seed = 1;
  unsigned long long actions = 10000;
  unsigned long long baseline = 1000;
  unsigned long long every = 1000;
  unsigned long long hour_ticks = 3600;
  unsigned long long ticks_per_warning = 10;
  unsigned long long plant_leak = 0;  // bytes the program is made to keep on every action
};

bool Parse(int argc, wchar_t** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::wstring_view argument = argv[i];
    if (argument.starts_with(L"--quorvane=")) {
      options.quorvane = e2e::WindowsPath(argument.substr(11));
    } else if (!soak::TakeNumber<wchar_t>(argument, L"--seed=", options.seed) &&
               !soak::TakeNumber<wchar_t>(argument, L"--actions=", options.actions) &&
               !soak::TakeNumber<wchar_t>(argument, L"--baseline=", options.baseline) &&
               !soak::TakeNumber<wchar_t>(argument, L"--every=", options.every) &&
               !soak::TakeNumber<wchar_t>(argument, L"--hour-ticks=", options.hour_ticks) &&
               !soak::TakeNumber<wchar_t>(argument, L"--ticks-per-warning=",
                                          options.ticks_per_warning) &&
               !soak::TakeNumber<wchar_t>(argument, L"--plant-leak=", options.plant_leak)) {
      return false;
    }
  }
  return !options.quorvane.empty() && options.every > 0 && options.ticks_per_warning > 0;
}

struct Reading {
  std::string when;
  soak::Resources resources;
  soak::HeapFigures heaps;
  std::size_t text_bytes;  // what the edit boxes hold: memory that is data, not a leak
};

class Soak {
 public:
  Soak(const Options& options, e2e::Quorvane& app)
      : options_(options),
        window_(app),
        run_(window_),
        reader_(app.ProcessId()),
        heaps_(app.ProcessId()) {}

  int Run() {
    if (!reader_.Opened()) return Stop("the process cannot be read");
    if (!heaps_.Failure().empty()) return Stop("the heaps cannot be read: " + heaps_.Failure());
    if (const std::string problem = soak::GdiReaderProblem(); !problem.empty()) {
      return Stop("the GDI object count does not follow objects made and deleted: " + problem);
    }
    if (!WarmUp() || !PlayActions() || !PlayHour() || !Close()) return 1;
    PrintFigures();
    return Grew() ? 1 : 0;
  }

 private:
  // Every character the run will type, drawn once in every font of the edit boxes, so that Wine
  // has cached the glyphs before the run is measured.
  bool WarmUp() {
    const std::vector<soak::Action> actions =
        soak::Generate(options_.seed, options_.actions, soak::Profile::OneWindow);
    const std::string characters = soak::CharactersTyped(actions);
    if (!Measure("before the warm-up")) return false;
    const ULONGLONG start = GetTickCount64();
    const soak::WarmUpFigures done = soak::DrawInEveryFont(window_, characters);
    if (!done.settled) return Stop("the program stopped answering in the warm-up") == 0;
    std::printf("warm-up: %zu characters drawn in %zu fonts, %zu texts set, in %llu ms\n",
                done.characters, done.fonts, done.texts, GetTickCount64() - start);
    return Measure("after the warm-up");
  }

  bool PlayActions() {
    soak::Generator generator(options_.seed, soak::Profile::OneWindow);
    for (unsigned long long played = 1; played <= options_.actions; ++played) {
      const soak::Action action = generator.Next();
      recent_.push_back(action);
      if (recent_.size() > kActionsShown) recent_.pop_front();
      if (const auto failure = run_.Play(action)) return Report(*failure);
      if (!window_.Running()) return Stop("the window closed in the middle of the run") == 0;
      if (options_.plant_leak > 0 && !heaps_.Leak(options_.plant_leak)) {
        return Stop("the leak could not be planted") == 0;
      }
      const bool checkpoint = played == options_.baseline ||
                              (played > options_.baseline && played % options_.every == 0) ||
                              played == options_.actions;
      if (played == options_.baseline) baseline_ = readings_.size();
      if (checkpoint && !Measure("after " + std::to_string(played) + " actions")) return false;
    }
    return true;
  }

  // An hour of ticks, a fee-floor warning opened and closed every few of them.
  bool PlayHour() {
    long long ticks = 0;
    while (ticks < static_cast<long long>(options_.hour_ticks)) {
      const auto cycle = static_cast<long long>(options_.ticks_per_warning);
      if (const auto failure = run_.WarningCycle(cycle)) return Report(*failure);
      const long long before = ticks;
      ticks += cycle;
      if (ticks / kTicksPerReading != before / kTicksPerReading &&
          !Measure(std::to_string(ticks) + " ticks into the hour")) {
        return false;
      }
    }
    return Measure("after the hour");
  }

  // With the notes emptied, the first close request ends the program with exit code 0.
  bool Close() {
    if (const auto failure = run_.CloseBoxes()) return Report(*failure);
    for (const soak::Action& action :
         {soak::Action(soak::Do::ClearNotes), soak::Action(soak::Do::CloseButton)}) {
      if (const auto failure = run_.Play(action)) return Report(*failure);
    }
    const std::optional<int> code = window_.App().WaitForExit();
    if (code != 0) {
      Stop(code ? "the program ended with exit code " + std::to_string(*code)
                : "the window stayed open after a close request with empty notes");
      return false;
    }
    return true;
  }

  bool Measure(const std::string& when) {
    if (const auto failure = run_.CloseBoxes()) return Report(*failure);
    window_.EndStartedPrograms();
    if (!window_.Settle()) return Stop("the program stopped answering before a reading") == 0;
    const std::optional<soak::Resources> read = reader_.Read();
    if (!read) return Stop("no reading " + when + ": " + reader_.Failure()) == 0;
    const std::optional<soak::HeapFigures> heaps = heaps_.Read();
    if (!heaps) return Stop("no reading of the heaps " + when + ": " + heaps_.Failure()) == 0;
    readings_.push_back(Reading{when, *read, *heaps, TextBytes()});
    const soak::Resources& r = readings_.back().resources;
    std::printf(
        "%-28s ours %6llu  Wine's %7llu (of %5llu KiB)  private %6lld KiB  GDI %4lld  USER %3lld  "
        "handles %4lld  (texts %zu bytes)\n",
        when.c_str(), heaps->ours_bytes, heaps->wine_bytes, heaps->wine_committed / 1024,
        r.private_bytes / 1024, r.gdi_objects, r.user_objects, r.handles,
        readings_.back().text_bytes);
    std::fflush(stdout);
    return true;
  }

  std::size_t TextBytes() const {
    std::size_t bytes = 0;
    for (const app::ControlForm& form : app::Controls()) {
      if (form.kind == app::Kind::编辑框) bytes += window_.Text(form.control).size();
    }
    return bytes;
  }

  // Every reading after the baseline stays within the limits of it; the warm-up's reading is
  // shown, not held to them.
  bool Grew() const {
    if (baseline_ >= readings_.size()) {
      std::printf("GROWTH: nothing was measured after the baseline\n");
      return true;
    }
    const soak::Resources& base = readings_[baseline_].resources;
    const soak::HeapFigures& heaps = readings_[baseline_].heaps;
    bool grew = false;
    for (std::size_t i = baseline_; i < readings_.size(); ++i) {
      const Reading& reading = readings_[i];
      const soak::Resources& r = reading.resources;
      auto check = [&](const char* what, long long now, long long then, long long limit) {
        if (now - then <= limit) return;
        std::printf("GROWTH: %s went from %lld to %lld (%s), more than %lld\n", what, then, now,
                    reading.when.c_str(), limit);
        grew = true;
      };
      check("GDI objects", r.gdi_objects, base.gdi_objects, kGrowthLimit.gdi_objects);
      check("USER objects", r.user_objects, base.user_objects, kGrowthLimit.user_objects);
      check("handles", r.handles, base.handles, kGrowthLimit.handles);
      check("private bytes", r.private_bytes, base.private_bytes, kGrowthLimit.private_bytes);
      if (heaps.crt_is_process_heap) {
        // A C runtime that allocates from the process heap (Windows' own msvcrt may): ours
        // cannot be told from the system's, and the two together are held to the system's limit.
        check("the heaps' busy bytes (ours and the system's)",
              reading.heaps.ours_bytes + reading.heaps.wine_bytes,
              heaps.ours_bytes + heaps.wine_bytes, kWineGrowthLimit);
        continue;
      }
      check("our memory (C runtime heap, busy bytes)", reading.heaps.ours_bytes, heaps.ours_bytes,
            kOurGrowthLimit);
      check("Wine's memory (its heaps, busy bytes)", reading.heaps.wine_bytes, heaps.wine_bytes,
            kWineGrowthLimit);
    }
    if (heaps.crt_is_process_heap) {
      std::printf(
          "the C runtime allocates from the process heap: ours is read with the system's\n");
    }
    return grew;
  }

  void PrintFigures() const {
    const soak::LiveFigures& f = run_.Figures();
    const soak::ResourceSources& s = reader_.Sources();
    std::printf(
        "seed %llu: %zu actions (%zu left out while a box was open), %lld ticks posted; boxes: "
        "%d refusals, %d fee warnings, %d notices, at most %d open; %d grand totals and %d print "
        "charges checked (%d left to the tables); "
        "%d session-end questions; %d calculators closed; %d edit menus closed\n",
        options_.seed, f.actions, f.left_out, f.ticks_posted, f.refusals, f.fee_warnings, f.notices,
        f.most_boxes_open, f.totals_checked, f.charges_checked, f.amounts_untold, f.end_questions,
        f.programs_ended, f.menus_closed);
    std::printf("read from: GDI %s; USER %s; handles %s; private bytes %s\n", s.gdi_objects.c_str(),
                s.user_objects.c_str(), s.handles.c_str(), s.private_bytes.c_str());
  }

  bool Report(const soak::Failure& failure) {
    std::printf(
        "broken: %s\n  seen: %s\n  after %zu actions of seed %llu (one-window profile); "
        "the last actions, to replay:\n%s",
        failure.invariant.c_str(), failure.detail.c_str(), failure.actions, options_.seed,
        soak::Describe(std::vector<soak::Action>(recent_.begin(), recent_.end())).c_str());
    return false;
  }

  int Stop(const std::string& why) const {
    std::printf("stopped: %s\n", why.c_str());
    return 1;
  }

  const Options& options_;
  soak::LiveWindow window_;
  soak::LiveRun run_;
  soak::ResourceReader reader_;
  soak::HeapReader heaps_;
  std::vector<Reading> readings_;
  std::size_t baseline_ = 0;  // the reading the others are held to
  std::deque<soak::Action> recent_;
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
  Options options;
  if (!Parse(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: window_soak --quorvane=PATH [--seed=S] [--actions=N] [--baseline=N] "
                 "[--every=N] [--hour-ticks=N] [--ticks-per-warning=N] [--plant-leak=BYTES]\n");
    return 2;
  }
  auto app = e2e::Quorvane::Start({options.quorvane, {}});
  if (!app) {
    std::printf("stopped: quorvane.exe did not show its window\n");
    return 1;
  }
  return Soak(options, *app).Run();
}
