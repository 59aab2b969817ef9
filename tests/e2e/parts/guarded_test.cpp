// Every procedure the program hands to the system ends the program as a fatal error when an
// exception comes out of its code: the box that says so, then exit code -1. An exception must
// never unwind through the system's own frames, which are not written for it. Each case runs in a
// process of its own (a death test), where a thread of that process presses OK on the box.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <stdexcept>

#include "app/win32/drawing/skin/skin.h"
#include "app/win32/drawing/subclass.h"
#include "app/win32/window/fatal.h"
#include "tests/e2e/parts/own_boxes.h"

namespace {

// A countdown of this thread's allocations: when it reaches 0 the allocation fails with
// std::bad_alloc, as it would on a process that has run out of memory and has no new-handler.
thread_local int allocations_before_failure = -1;  // -1: none fails

}  // namespace

// The library's operator delete frees with free(), as it pairs with its own operator new.
void* operator new(std::size_t size) {
  if (allocations_before_failure >= 0 && allocations_before_failure-- == 0) {
    throw std::bad_alloc();
  }
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}

// Not counted: the library asks it for what it can do without (the record that ends a thread's
// thread_local objects), and a failure there is no exception.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return std::malloc(size ? size : 1);
}

namespace win32 {
namespace {

constexpr char kFatalBoxShown[] = "the fatal error box was shown";

// Started before the fault: presses OK on the fatal error box, after which the program ends.
void AnswerFatalBox() {
  parts_test::PressOkOnBoxOnceShown(L"程序内部出错，无法继续运行。", kFatalBoxShown);
}

const auto kFatalExit = testing::ExitedWithCode(kFatalExitCode);

constexpr UINT kThrow = WM_APP + 3;

LRESULT CALLBACK ThrowingLayer(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                               DWORD_PTR) {
  if (message == kThrow) throw std::runtime_error("planted");
  return CallNextSubclass(window, message, wparam, lparam);
}

HWND CreateButton(HWND parent) {
  return CreateWindowExW(0, L"BUTTON", L"OK", parent ? WS_CHILD : WS_OVERLAPPED, 0, 0, 80, 24,
                         parent, nullptr, GetModuleHandleW(nullptr), nullptr);
}

HWND CreateHost() {
  return CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPED, 0, 0, 200, 100, nullptr, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
}

TEST(GuardedDeathTest, AnExceptionInALayerOfTheChain) {
  EXPECT_EXIT(
      {
        HWND button = CreateButton(nullptr);
        AddSubclass(button, ThrowingLayer, 1, 0);
        AnswerFatalBox();
        SendMessageW(button, kThrow, 0, 0);
      },
      kFatalExit, kFatalBoxShown);
}

// The skin's hook skins every window the thread creates, from inside the system's CreateWindowEx.
TEST(GuardedDeathTest, AnExceptionInTheSkinsHookOnANewWindow) {
  EXPECT_EXIT(
      {
        ApplySkin(1);
        AnswerFatalBox();
        allocations_before_failure = 0;  // the new button's chain
        CreateButton(nullptr);
      },
      kFatalExit, kFatalBoxShown);
}

// Applying a style visits every window of the thread from inside the system's enumeration.
TEST(GuardedDeathTest, AnExceptionWhileTheSkinVisitsTheThreadsWindows) {
  EXPECT_EXIT(
      {
        CreateButton(CreateHost());
        AnswerFatalBox();
        allocations_before_failure = 1;  // the skin's tools come first, then the button's chain
        ApplySkin(1);
      },
      kFatalExit, kFatalBoxShown);
}

}  // namespace
}  // namespace win32
