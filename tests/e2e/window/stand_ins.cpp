#include "tests/e2e/window/stand_ins.h"

#include <string>
#include <string_view>

#include "tests/e2e/driver/driver.h"
#include "tests/e2e/window/running_window.h"

namespace e2e {

namespace fs = std::filesystem;

SystemCalculator::SystemCalculator() {
  wchar_t directory[MAX_PATH];
  const UINT length = GetSystemDirectoryW(directory, MAX_PATH);
  directory_ = fs::path(std::wstring(directory, length));
  if (fs::exists(Saved())) PutBack();
  std::error_code error;
  if (fs::exists(Calc())) fs::rename(Calc(), Saved(), error);
  placed_ = !error && fs::copy_file(fs::path(ProgramsUnderTest().planted_calc), Calc(), error);
}

void SystemCalculator::PutBack() const {
  std::error_code ignored;
  fs::remove(Calc(), ignored);
  fs::remove(marker(), ignored);
  if (fs::exists(Saved())) fs::rename(Saved(), Calc(), ignored);
}

const fs::path kClientFolder = fs::path(L"C:\\00客户打印保存目录");

std::vector<HWND> FolderWindows(DWORD quorvane) {
  std::vector<HWND> found;
  for (const TopLevelWindow& shown : ShownTopLevelWindows()) {
    wchar_t title[512] = L"";
    GetWindowTextW(shown.window, title, 512);
    if (shown.process_id != quorvane &&
        std::wstring_view(title).find(L"00客户打印保存目录") != std::wstring_view::npos) {
      found.push_back(shown.window);
    }
  }
  return found;
}

ClientFolder::ClientFolder() : made_(!fs::exists(kClientFolder)) {
  std::error_code ignored;
  if (made_) fs::create_directory(kClientFolder, ignored);
}

ClientFolder::~ClientFolder() {
  std::error_code ignored;
  if (made_) fs::remove_all(kClientFolder, ignored);
}

}  // namespace e2e
