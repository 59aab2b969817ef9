// The end of the program after an error it cannot recover from: a form that cannot be built, a
// main window that cannot be created, memory that cannot be had, or anything else that escapes
// the code. A message box says so; then the process exits with code -1.
#pragma once

#include <string>

namespace win32 {

inline constexpr int kFatalExitCode = -1;

[[noreturn]] void FatalError(const std::wstring& message);

// From now on a failed allocation anywhere ends the program as a fatal error, except where an
// AbandonOnAllocationFailure says otherwise.
void TreatAllocationFailureAsFatal();

// While one lives on this thread, a failed allocation throws std::bad_alloc to the code that
// asked for the memory instead of ending the program: a handler that reads a huge text can be
// given up while the window and every text in it stay. Only code of ours may lie between such a
// scope and the catch: a throw must never unwind through the system's frames, so wherever the
// system may call back into our procedures, a FatalOnAllocationFailure scope comes first.
class AbandonOnAllocationFailure {
 public:
  AbandonOnAllocationFailure();
  AbandonOnAllocationFailure(const AbandonOnAllocationFailure&) = delete;
  AbandonOnAllocationFailure& operator=(const AbandonOnAllocationFailure&) = delete;
  ~AbandonOnAllocationFailure();

 private:
  bool was_;
};

class FatalOnAllocationFailure {
 public:
  FatalOnAllocationFailure();
  FatalOnAllocationFailure(const FatalOnAllocationFailure&) = delete;
  FatalOnAllocationFailure& operator=(const FatalOnAllocationFailure&) = delete;
  ~FatalOnAllocationFailure();

 private:
  bool was_;
};

// Runs `body` and turns any exception into a fatal error. Window procedures and the entry point
// run through it: an exception must never unwind through Windows' own frames.
template <typename Body>
auto Guarded(Body&& body) noexcept -> decltype(body()) {
  try {
    return body();
  } catch (...) {
    FatalError(L"程序内部出错，无法继续运行。");
  }
}

}  // namespace win32
