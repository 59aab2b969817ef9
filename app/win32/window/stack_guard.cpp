// The guard value that the compiler's stack-smashing protection (-fstack-protector-strong) puts
// between a function's arrays and its return address, and what happens when it is found
// overwritten. The compiler's own runtime (libssp) would draw the value through CryptoAPI, which
// imports advapi32 and loads a cryptographic provider DLL before the program's first line, when
// the DLL search is not yet restricted; the value here is mixed from what the process has at hand,
// as the Windows compilers' own start-up does. The function that sets it is itself unprotected:
// it changes the value that protected functions check on their way out.
#include <windows.h>

#include <cstdint>

extern "C" {

std::uintptr_t __stack_chk_guard = static_cast<std::uintptr_t>(0x2B992DDFA232ULL);

// A stack overrun is never recovered from: the process ends at once, as the system's own fast
// failure, without unwinding through the overwritten frames.
[[noreturn]] void __stack_chk_fail() {
  constexpr unsigned kStackCookieCheckFailure = 2;  // FAST_FAIL_STACK_COOKIE_CHECK_FAILURE
  __asm__ volatile("int $0x29" : : "c"(kStackCookieCheckFailure));
  TerminateProcess(GetCurrentProcess(), STATUS_STACK_BUFFER_OVERRUN);
  __builtin_unreachable();
}

}  // extern "C"

namespace {

// Runs before every other constructor of the program, before any protected function.
__attribute__((constructor(101), no_stack_protector)) void ChooseStackGuard() {
  FILETIME now{};
  GetSystemTimeAsFileTime(&now);
  LARGE_INTEGER counter{};
  QueryPerformanceCounter(&counter);
  std::uint64_t value = (static_cast<std::uint64_t>(now.dwHighDateTime) << 32) ^ now.dwLowDateTime;
  value ^= static_cast<std::uint64_t>(GetCurrentProcessId()) << 16;
  value ^= static_cast<std::uint64_t>(GetCurrentThreadId()) << 40;
  value ^= static_cast<std::uint64_t>(counter.QuadPart) * 0x9E3779B97F4A7C15ULL;
  value ^= reinterpret_cast<std::uintptr_t>(&counter);  // where the stack lies
  // A zero byte at the bottom stops string copies from reading past or writing the value.
  __stack_chk_guard = static_cast<std::uintptr_t>(value) & ~static_cast<std::uintptr_t>(0xFF);
}

}  // namespace
