// Where the private bytes of quorvane.exe go: one kind of action repeated against the real window,
// the process's resources and heaps (ours and Wine's) read back as it goes. The soak plays every
// kind mixed; this tells them apart.
//
//   memory_probe --quorvane=PATH --kind=KIND [--repeats=N] [--every=N]
//   memory_probe --quorvane=PATH --kind=mix [--seed=S] [--without=K,K...] [--repeats=N]
//
// mix: the soak's own actions (one window all day), leaving out the kinds of action numbered
// in --without (soak::Do in its order: 0 Type, 1 Keypad, ... 10 Click, 12 RightClick ...).
// Leave Note (19) in: the one window stays open because a note comes before each close request.
//
// KIND: charge (a count typed and Enter), tab, click (按钮2), total (按钮6), slot (按钮3 and a
// right click on 标签8), drag (the background), menu (right click on 编辑框5 and Esc), notice (the
// notice and OK), ticks (ten timer ticks), folder (透明标签4), calc (按钮1, the calculator
// closed again), note (a note typed and cleared),
// glyphs (ten Chinese characters never typed before, typed into the notes and cleared), same
// glyphs (the same ten every time).
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "app/form.h"
#include "tests/e2e/driver/driver.h"
#include "tests/soak/arguments.h"
#include "tests/soak/generator.h"
#include "tests/soak/window/heap_reader.h"
#include "tests/soak/window/live_run.h"
#include "tests/soak/window/live_window.h"
#include "tests/soak/window/resources.h"

namespace {

using enum app::Control;

// Ten GBK characters from the level-1 block, the `set`-th ten of them.
std::string TenCharacters(unsigned long long set) {
  std::string gbk;
  for (unsigned long long i = set * 10; i < set * 10 + 10; ++i) {
    gbk += static_cast<char>(0xB0 + (i / 94) % 40);
    gbk += static_cast<char>(0xA1 + i % 94);
  }
  return gbk;
}

void TypeIntoNotesAndClear(soak::LiveWindow& window, const std::string& gbk) {
  window.Click(编辑框2);
  window.Type(gbk);
  window.Settle();
  window.Key('A', {VK_CONTROL});
  window.Key(VK_BACK);
}

bool Once(soak::LiveWindow& window, std::wstring_view kind, unsigned long long done) {
  if (kind == L"glyphs") {
    TypeIntoNotesAndClear(window, TenCharacters(done));
  } else if (kind == L"sameglyphs") {
    TypeIntoNotesAndClear(window, TenCharacters(0));
  } else if (kind == L"charge") {
    window.Click(编辑框5);
    window.Key('A', {VK_CONTROL});
    window.Type("123");
    window.Key(VK_RETURN);
  } else if (kind == L"tab") {
    window.Key(VK_TAB);
  } else if (kind == L"click") {
    window.Click(按钮2);
  } else if (kind == L"total") {
    window.Click(按钮6);
  } else if (kind == L"slot") {
    window.Click(按钮3);
    window.RightClick(标签8);
  } else if (kind == L"drag") {
    window.PressBackground();
  } else if (kind == L"menu") {
    window.RightClick(编辑框5);
    window.Settle();
    window.Key(VK_ESCAPE);
  } else if (kind == L"notice") {
    window.Click(透明标签3);
    window.Settle();
    for (const soak::OpenBox& box : window.Boxes()) window.PressOk(box.window);
  } else if (kind == L"ticks") {
    window.PostTicks(10);
  } else if (kind == L"folder") {
    window.Click(透明标签4);
  } else if (kind == L"calc") {
    window.Click(按钮1);
    window.Settle();
    window.EndStartedPrograms();
  } else if (kind == L"note") {
    window.Click(编辑框2);
    window.Type("call back");
    window.Key('A', {VK_CONTROL});
    window.Key(VK_BACK);
  } else {
    return false;
  }
  return window.Settle();
}

std::set<int> KindsFrom(std::wstring_view list) {
  std::set<int> kinds;
  for (std::size_t at = 0; at < list.size();) {
    std::size_t end = list.find(L',', at);
    if (end == std::wstring_view::npos) end = list.size();
    kinds.insert(std::stoi(std::wstring(list.substr(at, end - at))));
    at = end + 1;
  }
  return kinds;
}

// What is read back from the process: from outside it, and inside it by the soak's agent.
struct Readers {
  explicit Readers(DWORD process_id) : resources(process_id), heaps(process_id) {}
  soak::ResourceReader resources;
  soak::HeapReader heaps;
};

// One line of readings after `done` actions of `kind`; a reading that fails is said, never shown
// as a number.
void PrintReading(Readers& reader, std::wstring_view kind, unsigned long long done) {
  const std::optional<soak::Resources> r = reader.resources.Read();
  const std::optional<soak::HeapFigures> heaps = reader.heaps.Read();
  if (r && heaps) {
    std::printf(
        "%ls %6llu  GDI %4lld  USER %4lld  handles %4lld  private %8lld KiB  ours %8llu  Wine's "
        "%9llu\n",
        std::wstring(kind).c_str(), done, r->gdi_objects, r->user_objects, r->handles,
        r->private_bytes / 1024, heaps->ours_bytes, heaps->wine_bytes);
  } else {
    std::printf("%ls %6llu  not measured: %s%s\n", std::wstring(kind).c_str(), done,
                reader.resources.Failure().c_str(), reader.heaps.Failure().c_str());
  }
  std::fflush(stdout);
}

// Plays `count` of the soak's actions, those of the left-out kinds skipped; true when every rule
// held.
bool PlayMix(soak::LiveWindow& window, Readers& reader, unsigned long long seed,
             const std::set<int>& without, unsigned long long count, unsigned long long every) {
  soak::LiveRun run(window);
  soak::Generator generator(seed, soak::Profile::OneWindow);
  for (unsigned long long done = 0; done <= count;) {
    const soak::Action action = generator.Next();
    if (without.count(static_cast<int>(action.what)) > 0) continue;
    if (done % every == 0) PrintReading(reader, L"mix", done);
    if (done++ == count) break;
    if (const auto failure = run.Play(action)) {
      std::printf("broken: %s (%s)\n", failure->invariant.c_str(), failure->detail.c_str());
      return false;
    }
  }
  return !run.CloseBoxes();
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  std::wstring quorvane;
  std::wstring kind;
  std::set<int> without;
  unsigned long long seed = 2;
  unsigned long long repeats = 3000;
  unsigned long long every = 500;
  for (int i = 1; i < argc; ++i) {
    const std::wstring_view argument = argv[i];
    if (argument.starts_with(L"--quorvane=")) {
      quorvane = e2e::WindowsPath(argument.substr(11));
    } else if (argument.starts_with(L"--kind=")) {
      kind = argument.substr(7);
    } else if (argument.starts_with(L"--without=")) {
      without = KindsFrom(argument.substr(10));
    } else if (!soak::TakeNumber<wchar_t>(argument, L"--repeats=", repeats) &&
               !soak::TakeNumber<wchar_t>(argument, L"--every=", every) &&
               !soak::TakeNumber<wchar_t>(argument, L"--seed=", seed)) {
      std::fprintf(stderr, "usage: memory_probe --quorvane=PATH --kind=KIND [--repeats=N]\n");
      return 2;
    }
  }
  auto app = e2e::Quorvane::Start({quorvane, {}});
  if (!app) return 1;
  soak::LiveWindow window(*app);
  Readers reader(app->ProcessId());
  if (kind == L"mix") {
    // The notes may hold text now: the program is ended, not closed.
    const bool held = PlayMix(window, reader, seed, without, repeats, every);
    window.EndStartedPrograms();
    return held ? 0 : 1;
  }
  for (unsigned long long done = 0; done <= repeats; ++done) {
    if (done % every == 0) PrintReading(reader, kind, done);
    if (done < repeats && !Once(window, kind, done)) {
      std::printf("%ls: unknown kind or the window hung\n", kind.c_str());
      return 1;
    }
  }
  window.EndStartedPrograms();
  app->RequestClose();
  return app->WaitForExit() == 0 ? 0 : 1;
}
