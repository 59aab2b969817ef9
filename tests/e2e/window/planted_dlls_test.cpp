// A DLL placed beside quorvane.exe never runs. Windows looks for a DLL that is not one of its
// KnownDLLs in the program's own folder first; Wine loads its own built-in copy unless the load
// order says otherwise, so the test runs with it set to "the program's folder first" (n,b) for
// each name, as Windows searches. The names (tests/e2e/CMakeLists.txt) are those that quorvane.exe,
// or the system code it calls, loads while an operator works (Wine's loader trace,
// WINEDEBUG=+loaddll, of the actions below), less the KnownDLLs of Windows 10 (shcore, shlwapi,
// ole32, imm32, msctf ... are loaded by Wine's own DLLs but come from the system directory on
// Windows whatever lies beside the program).
#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/form.h"
#include "tests/e2e/window/expect.h"
#include "tests/e2e/window/running_window.h"
#include "tests/e2e/window/stand_ins.h"
#include "tests/e2e/window/steps.h"

namespace e2e {
namespace {

using enum app::Control;
namespace fs = std::filesystem;

// The names whose load order is "n,b" in WINEDLLOVERRIDES: the DLLs to plant. Wine reads the
// order from its own environment when it starts a program, not from the environment a Windows
// program passes on, so the test is given it from outside (ctest sets it).
std::vector<std::wstring> PlantedNames() {
  wchar_t overrides[4096] = L"";
  const DWORD length = GetEnvironmentVariableW(L"WINEDLLOVERRIDES", overrides, 4096);
  if (length == 0 || length >= 4096) return {};
  std::vector<std::wstring> names;
  std::wstring_view rest(overrides, length);
  while (!rest.empty()) {
    const std::wstring_view entry = rest.substr(0, rest.find(L';'));
    rest.remove_prefix(std::min(rest.size(), entry.size() + 1));
    const auto equals = entry.find(L'=');
    if (equals == std::wstring_view::npos || entry.substr(equals + 1) != L"n,b") continue;
    std::wstring_view list = entry.substr(0, equals);
    while (!list.empty()) {
      const std::wstring_view name = list.substr(0, list.find(L','));
      list.remove_prefix(std::min(list.size(), name.size() + 1));
      if (!name.empty()) names.emplace_back(name);
    }
  }
  return names;
}

// A fresh folder holding a copy of quorvane.exe and the stand-in DLL under each name; removed at
// the end.
class ProgramFolder {
 public:
  explicit ProgramFolder(std::vector<std::wstring> names) : names_(std::move(names)) {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    path_ = fs::path(temp) / (L"quorvane-dlls-" + std::to_wstring(GetCurrentProcessId()));
    fs::remove_all(path_);
    fs::create_directories(path_);
    fs::copy_file(fs::path(ProgramsUnderTest().quorvane), exe());
    for (std::wstring_view name : names_) {
      fs::copy_file(fs::path(ProgramsUnderTest().planted_dll), Dll(name));
    }
  }
  ~ProgramFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }

  fs::path exe() const { return path_ / L"quorvane.exe"; }
  fs::path Dll(std::wstring_view name) const { return path_ / (std::wstring(name) + L".dll"); }

  // The names whose stand-in ran, in one line.
  std::string RanList() const {
    std::string list;
    for (const std::string& name : Ran()) list += (list.empty() ? "" : ", ") + name;
    return list.empty() ? "none" : list;
  }

  // The names whose stand-in ran.
  std::vector<std::string> Ran() const {
    std::vector<std::string> ran;
    for (std::wstring_view name : names_) {
      if (fs::exists(Dll(name).wstring() + L".ran")) ran.push_back(Utf8(name));
    }
    return ran;
  }

 private:
  std::vector<std::wstring> names_;
  fs::path path_;
};

// The stand-in works: loaded, it leaves its marker.
bool PlantLeavesItsMarker(const ProgramFolder& folder) {
  const fs::path probe = folder.Dll(L"planted-probe");
  fs::copy_file(fs::path(ProgramsUnderTest().planted_dll), probe);
  HMODULE loaded = LoadLibraryW(probe.c_str());
  if (loaded) FreeLibrary(loaded);
  return fs::exists(probe.wstring() + L".ran");
}

const Action kTypicalRequest[] = {
    {Do::Type, "100"},     {Do::Enter},      {Do::Click, 按钮3},
    {Do::Click, 编辑框11}, {Do::Type, "10"}, {Do::Click, 按钮6},
};

TEST(PlantedDlls, NoneRunsWhileTheOperatorWorks) {
  ASSERT_FALSE(ProgramsUnderTest().planted_dll.empty()) << "--planted-dll= is missing";
  const std::vector<std::wstring> names = PlantedNames();
  ASSERT_FALSE(names.empty()) << "no DLL names with the load order n,b in WINEDLLOVERRIDES";
  const ProgramFolder folder(names);
  ASSERT_TRUE(PlantLeavesItsMarker(folder)) << "the planted DLL cannot stand in";
  const SystemCalculator calculator;
  ASSERT_TRUE(calculator.placed()) << "the stand-in cannot be put in the system directory";
  const ClientFolder client_folder;

  auto app = Quorvane::Start({folder.exe().wstring(), folder.exe().parent_path().wstring()});
  ASSERT_TRUE(app.has_value())
      << "quorvane.exe did not show its window beside the planted DLLs; of them ran: "
      << folder.RanList();
  Play(*app, kTypicalRequest);
  EXPECT_TRUE(ShowsText(*app, 编辑框14, "70")) << "the typical request went wrong";

  app->Click(按钮1);
  EXPECT_TRUE(WaitUntil([&] { return fs::exists(calculator.marker()); })) << "no calculator";

  app->Click(透明标签4);
  std::vector<HWND> opened;
  EXPECT_TRUE(WaitUntil([&] { return !(opened = FolderWindows(app->ProcessId())).empty(); }))
      << "the client print folder did not open";
  for (HWND window : opened) PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_TRUE(WaitUntil([&] { return FolderWindows(app->ProcessId()).empty(); }));

  app->Click(透明标签3);
  HWND notice = app->WaitForMessageBox();
  EXPECT_NE(notice, nullptr) << "the notice did not show";
  if (notice) app->PressOk(notice);
  EXPECT_TRUE(WaitUntil([&] { return app->MessageBoxes().empty(); }));

  app->RightClick(编辑框2);  // the notes box
  EXPECT_TRUE(WaitUntil([&] { return app->MenuOpen(); })) << "no context menu opened";
  app->PressKey(VK_ESCAPE);
  EXPECT_TRUE(WaitUntil([&] { return !app->MenuOpen(); }));

  app->RequestClose();
  EXPECT_EQ(app->WaitForExit(), std::optional<int>(0));
  EXPECT_EQ(folder.Ran(), std::vector<std::string>{}) << "planted DLLs ran in quorvane.exe";
}

}  // namespace
}  // namespace e2e
