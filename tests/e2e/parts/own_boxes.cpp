#include "tests/e2e/parts/own_boxes.h"

#include <cstdio>
#include <thread>

namespace parts_test {
namespace {

struct Wanted {
  const wchar_t* text;
  const char* found;
  bool pressed = false;
};

bool IsBoxOfThisProcessShowing(HWND window, const wchar_t* text) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  wchar_t class_name[16] = {};
  GetClassNameW(window, class_name, 16);
  if (process != GetCurrentProcessId() || lstrcmpW(class_name, L"#32770") != 0) return false;
  wchar_t shown[256] = {};
  GetWindowTextW(GetDlgItem(window, 0xFFFF), shown, 256);
  return lstrcmpW(shown, text) == 0;
}

BOOL CALLBACK PressOkIfWanted(HWND window, LPARAM data) {
  auto& wanted = *reinterpret_cast<Wanted*>(data);
  if (!IsBoxOfThisProcessShowing(window, wanted.text)) return TRUE;
  std::fputs(wanted.found, stderr);
  std::fflush(stderr);
  PostMessageW(GetDlgItem(window, IDOK), BM_CLICK, 0, 0);
  wanted.pressed = true;
  return FALSE;
}

}  // namespace

void PressOkOnBoxOnceShown(const wchar_t* text, const char* found) {
  std::thread([text, found] {
    Wanted wanted{text, found};
    while (!wanted.pressed) {
      EnumWindows(PressOkIfWanted, reinterpret_cast<LPARAM>(&wanted));
      Sleep(10);
    }
  }).detach();
}

}  // namespace parts_test
