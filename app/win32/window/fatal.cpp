#include "app/win32/window/fatal.h"

#include <windows.h>

#include <new>
#include <utility>

namespace win32 {
namespace {

thread_local bool allocation_failure_abandons = false;

// A main window destroyed on the way here (a control that could not be created) has posted the
// quit message; a message box that met it would end at once, before the operator saw it.
void ForgetQuitMessage() {
  MSG quit;
  PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
}

void OutOfMemory() {
  if (allocation_failure_abandons) throw std::bad_alloc();
  // No allocation from here on: the message is a literal and the box is the system's.
  ForgetQuitMessage();
  MessageBoxW(nullptr, L"内存不足，程序无法继续运行。", L"QuorvaneV1.2",
              MB_OK | MB_ICONERROR | MB_TASKMODAL);
  ExitProcess(static_cast<UINT>(kFatalExitCode));
}

}  // namespace

void FatalError(const std::wstring& message) {
  ForgetQuitMessage();
  MessageBoxW(nullptr, message.c_str(), L"QuorvaneV1.2", MB_OK | MB_ICONERROR | MB_TASKMODAL);
  ExitProcess(static_cast<UINT>(kFatalExitCode));
}

void TreatAllocationFailureAsFatal() {
  std::set_new_handler(OutOfMemory);
}

AbandonOnAllocationFailure::AbandonOnAllocationFailure()
    : was_(std::exchange(allocation_failure_abandons, true)) {}

AbandonOnAllocationFailure::~AbandonOnAllocationFailure() {
  allocation_failure_abandons = was_;
}

FatalOnAllocationFailure::FatalOnAllocationFailure()
    : was_(std::exchange(allocation_failure_abandons, false)) {}

FatalOnAllocationFailure::~FatalOnAllocationFailure() {
  allocation_failure_abandons = was_;
}

}  // namespace win32
