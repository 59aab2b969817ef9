#include "tests/soak/window/resources.h"

#include <psapi.h>
#include <winternl.h>

#include <cstdint>
#include <vector>

#include "tests/e2e/driver/driver.h"

namespace soak {
namespace {

// An entry of the GDI handle table as Wine lays it out (both bitnesses): the object, the owner,
// a generation, the object's type (0 for a free entry), flags and a user-mode pointer.
struct GdiHandleEntry {
  unsigned long long object;
  unsigned long owner;
  unsigned short unique;
  unsigned char type;
  unsigned char flags;
  unsigned long long user_pointer;
};
static_assert(sizeof(GdiHandleEntry) == 24);
constexpr std::size_t kGdiHandleCount = 0x10000;
// Where the PEB keeps the table's address.
constexpr std::size_t kPebGdiTableOffset = sizeof(void*) == 8 ? 0xF8 : 0x94;

// A 32-bit process under WoW64 has two PEBs: its own names no GDI table, the 64-bit one a page
// before it does, in the low 4 GB where 32-bit code can read the table.
void* TableOfTheWidePeb(HANDLE process, const char* peb) {
  constexpr std::size_t kWidePebBefore = 0x1000;
  constexpr std::size_t kWidePebGdiTableOffset = 0xF8;
  unsigned long long table = 0;
  SIZE_T read = 0;
  if (!ReadProcessMemory(process, peb - kWidePebBefore + kWidePebGdiTableOffset, &table,
                         sizeof table, &read) ||
      table > 0xFFFFFFFFULL) {
    return nullptr;
  }
  return reinterpret_cast<void*>(static_cast<std::uintptr_t>(table));
}

// One entry of the system handle list (SystemHandleInformation).
struct SystemHandle {
  ULONG process_id;
  UCHAR object_type;
  UCHAR flags;
  USHORT handle;
  PVOID object;
  ACCESS_MASK access;
};
constexpr auto kSystemHandleInformation = static_cast<SYSTEM_INFORMATION_CLASS>(16);
constexpr NTSTATUS kInfoLengthMismatch = static_cast<NTSTATUS>(0xC0000004L);

BOOL CALLBACK CountChild(HWND, LPARAM data) {
  ++*reinterpret_cast<long long*>(data);
  return TRUE;
}

}  // namespace

ResourceReader::ResourceReader(DWORD process_id)
    : process_id_(process_id),
      process_(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, process_id)) {}

ResourceReader::~ResourceReader() {
  if (process_) CloseHandle(process_);
}

std::optional<Resources> ResourceReader::Read() {
  failure_.clear();
  const auto gdi = GdiObjects();
  const auto user = UserObjects();
  const auto handles = Handles();
  const auto bytes = PrivateBytes();
  if (!gdi || !user || !handles || !bytes) return std::nullopt;
  return Resources{*gdi, *user, *handles, *bytes};
}

std::nullopt_t ResourceReader::Fail(const std::string& why) {
  if (!failure_.empty()) failure_ += "; ";
  failure_ += why + " (error " + std::to_string(GetLastError()) + ")";
  return std::nullopt;
}

std::optional<long long> ResourceReader::GdiObjects() {
  SetLastError(ERROR_SUCCESS);
  const DWORD counted = GetGuiResources(process_, GR_GDIOBJECTS);
  if (counted != 0 || GetLastError() != ERROR_CALL_NOT_IMPLEMENTED) {
    sources_.gdi_objects = "GetGuiResources";
    return counted;
  }
  sources_.gdi_objects = "live entries of the process's GDI handle table";
  PROCESS_BASIC_INFORMATION basic{};
  ULONG length = 0;
  if (NtQueryInformationProcess(process_, ProcessBasicInformation, &basic, sizeof basic, &length) !=
      0) {
    return Fail("GDI objects: the process's PEB cannot be found");
  }
  const char* peb = reinterpret_cast<const char*>(basic.PebBaseAddress);
  void* table = nullptr;
  SIZE_T read = 0;
  ReadProcessMemory(process_, peb + kPebGdiTableOffset, &table, sizeof table, &read);
  if (!table && sizeof(void*) == 4) table = TableOfTheWidePeb(process_, peb);
  if (!table) {
    return Fail("GDI objects: the PEB names no GDI handle table");
  }
  std::vector<GdiHandleEntry> entries(kGdiHandleCount);
  if (!ReadProcessMemory(process_, table, entries.data(), entries.size() * sizeof entries[0],
                         &read)) {
    return Fail("GDI objects: the GDI handle table cannot be read");
  }
  long long live = 0;
  for (const GdiHandleEntry& entry : entries) live += entry.type != 0;
  return live;
}

std::optional<long long> ResourceReader::UserObjects() {
  SetLastError(ERROR_SUCCESS);
  const DWORD counted = GetGuiResources(process_, GR_USEROBJECTS);
  if (counted != 0 || GetLastError() != ERROR_CALL_NOT_IMPLEMENTED) {
    sources_.user_objects = "GetGuiResources";
    return counted;
  }
  sources_.user_objects = "windows of the process";
  long long windows = 0;
  for (const e2e::TopLevelWindow& top : e2e::TopLevelWindows()) {
    if (top.process_id != process_id_) continue;
    ++windows;
    EnumChildWindows(top.window, CountChild, reinterpret_cast<LPARAM>(&windows));
  }
  // The process shows its window all along: no window at all is a failed count, not zero.
  if (windows == 0) return Fail("USER objects: no window of the process found");
  return windows;
}

std::optional<long long> ResourceReader::Handles() {
  DWORD counted = 0;
  if (GetProcessHandleCount(process_, &counted) && counted != 0) {
    sources_.handles = "GetProcessHandleCount";
    return counted;
  }
  sources_.handles = "the process's entries in the system handle list";
  std::vector<char> buffer(1 << 20);
  NTSTATUS status;
  ULONG length = 0;
  while ((status = NtQuerySystemInformation(kSystemHandleInformation, buffer.data(),
                                            static_cast<ULONG>(buffer.size()), &length)) ==
         kInfoLengthMismatch) {
    buffer.resize(buffer.size() * 2);
  }
  if (status != 0) {
    return Fail("handles: the system handle list cannot be read, status " + std::to_string(status));
  }
  const ULONG entries = *reinterpret_cast<const ULONG*>(buffer.data());
  const auto* handles = reinterpret_cast<const SystemHandle*>(buffer.data() + sizeof(void*));
  long long mine = 0;
  for (ULONG i = 0; i < entries; ++i) mine += handles[i].process_id == process_id_;
  // A running process holds at least its own threads and files: none is a failed count.
  if (mine == 0) return Fail("handles: no entry of the process in the system handle list");
  return mine;
}

std::optional<long long> ResourceReader::PrivateBytes() {
  PROCESS_MEMORY_COUNTERS_EX counters{};
  counters.cb = sizeof counters;
  if (!GetProcessMemoryInfo(process_, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                            sizeof counters)) {
    return Fail("private bytes: the memory counters cannot be read");
  }
  if (counters.PrivateUsage != 0) {
    sources_.private_bytes = "PrivateUsage";
    return static_cast<long long>(counters.PrivateUsage);
  }
  sources_.private_bytes = "PagefileUsage (anonymous resident memory)";
  if (counters.PagefileUsage == 0) return Fail("private bytes: neither counter is filled");
  return static_cast<long long>(counters.PagefileUsage);
}

std::string GdiReaderProblem() {
  constexpr int kMade = 7;
  ResourceReader reader(GetCurrentProcessId());
  const auto before = reader.GdiObjects();
  std::vector<HBRUSH> brushes;
  for (int i = 0; i < kMade; ++i) brushes.push_back(CreateSolidBrush(RGB(i, 0, 0)));
  const auto made = reader.GdiObjects();
  for (HBRUSH brush : brushes) DeleteObject(brush);
  const auto after = reader.GdiObjects();
  if (!before || !made || !after) return "no reading: " + reader.Failure();
  if (*made == *before + kMade && *after == *before) return {};
  return "read " + std::to_string(*before) + ", then " + std::to_string(*made) + " with " +
         std::to_string(kMade) + " brushes made, then " + std::to_string(*after) +
         " with them deleted (from " + reader.Sources().gdi_objects + ")";
}

}  // namespace soak
