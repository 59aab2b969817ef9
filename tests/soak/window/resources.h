// What a running process holds of the system, read from outside it: GDI objects, USER objects,
// kernel handles and private bytes.
//
// Windows answers GetGuiResources, GetProcessHandleCount and GetProcessMemoryInfo. Wine leaves
// some of them unanswered for another process (GetGuiResources is a stub that fails with
// ERROR_CALL_NOT_IMPLEMENTED; the handle count and PrivateUsage read 0), so each quantity falls
// back to another count of the same thing, and the reader says which one it used:
//   GDI objects   the live entries of the process's GDI handle table (the table its PEB points to;
//                 for a 32-bit process, the one its 64-bit PEB points to)
//   USER objects  the process's windows, top-level and child
//   handles       the process's entries in the system handle list (NtQuerySystemInformation)
//   private bytes PagefileUsage, which Wine fills with the process's anonymous resident memory
// A quantity that cannot be read makes the whole reading fail: a reading that is not measured is
// never taken as flat.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace soak {

struct Resources {
  long long gdi_objects = 0;
  long long user_objects = 0;
  long long handles = 0;
  long long private_bytes = 0;
};

struct ResourceSources {
  std::string gdi_objects;
  std::string user_objects;
  std::string handles;
  std::string private_bytes;
};

class ResourceReader {
 public:
  explicit ResourceReader(DWORD process_id);
  ResourceReader(const ResourceReader&) = delete;
  ResourceReader& operator=(const ResourceReader&) = delete;
  ~ResourceReader();

  bool Opened() const { return process_ != nullptr; }
  // Nothing when any quantity could not be read; Failure() then says which and why.
  std::optional<Resources> Read();
  const std::string& Failure() const { return failure_; }
  // How the last reading got each figure.
  const ResourceSources& Sources() const { return sources_; }
  // The GDI objects alone, as Read() gets them.
  std::optional<long long> GdiObjects();

 private:
  std::optional<long long> UserObjects();
  std::optional<long long> Handles();
  std::optional<long long> PrivateBytes();
  std::nullopt_t Fail(const std::string& why);

  DWORD process_id_;
  HANDLE process_ = nullptr;
  ResourceSources sources_;
  std::string failure_;
};

// Whether the reader follows GDI objects as they are made and deleted, read the way it reads
// another process (this process opened from outside): empty when it does, otherwise what it saw.
std::string GdiReaderProblem();

}  // namespace soak
