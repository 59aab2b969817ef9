// Linked into quorvane_failing_system.exe, a build of quorvane.exe for the tests only: before the
// program's own code runs, the entries of its import address table for the calls in
// failing_calls.h are pointed at stand-ins that fail the way the system fails (no GDI objects
// left, no timers left, no memory, a DLL or function that is not there) while the test says so,
// and otherwise pass the call on. Only the program's own calls go through that table: what the
// system's DLLs do inside is untouched. The product itself has no such switch.
#include "tests/e2e/failing_system/failing_calls.h"

#include <shellapi.h>

#include <cstdlib>
#include <cstring>
#include <cwchar>

namespace failing {
namespace {

SharedBlock* block = nullptr;

bool Fails(Call call) {
  if (!block || !block->failing[Index(call)]) return false;
  InterlockedIncrement(&block->failed[Index(call)]);
  return true;
}

bool FailsAllocation(std::size_t bytes) {
  return block && bytes >= static_cast<std::size_t>(block->large_allocation) && Fails(Call::Memory);
}

template <typename Function>
Function original = nullptr;

HFONT WINAPI FailingCreateFontIndirectW(const LOGFONTW* font) {
  if (Fails(Call::Font)) return nullptr;
  return original<decltype(&CreateFontIndirectW)>(font);
}

HBRUSH WINAPI FailingCreateSolidBrush(COLORREF colour) {
  if (Fails(Call::Brush)) return nullptr;
  return original<decltype(&CreateSolidBrush)>(colour);
}

HPEN WINAPI FailingCreatePen(int style, int width, COLORREF colour) {
  if (Fails(Call::Pen)) return nullptr;
  return original<decltype(&CreatePen)>(style, width, colour);
}

UINT_PTR WINAPI FailingSetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC procedure) {
  if (Fails(Call::Timer)) {
    SetLastError(ERROR_NO_SYSTEM_RESOURCES);
    return 0;
  }
  return original<decltype(&SetTimer)>(window, id, elapse, procedure);
}

int WINAPI FailingMessageBoxW(HWND owner, LPCWSTR text, LPCWSTR title, UINT type) {
  if (Fails(Call::MessageBox)) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return 0;
  }
  return original<decltype(&MessageBoxW)>(owner, text, title, type);
}

BOOL WINAPI FailingCreateProcessW(LPCWSTR application, LPWSTR command_line,
                                  LPSECURITY_ATTRIBUTES process_attributes,
                                  LPSECURITY_ATTRIBUTES thread_attributes, BOOL inherit,
                                  DWORD flags, LPVOID environment, LPCWSTR directory,
                                  LPSTARTUPINFOW startup, LPPROCESS_INFORMATION information) {
  if (Fails(Call::Process)) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return FALSE;
  }
  return original<decltype(&CreateProcessW)>(application, command_line, process_attributes,
                                             thread_attributes, inherit, flags, environment,
                                             directory, startup, information);
}

HINSTANCE WINAPI FailingShellExecuteW(HWND owner, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters,
                                      LPCWSTR directory, INT show) {
  if (Fails(Call::Shell)) return reinterpret_cast<HINSTANCE>(SE_ERR_PNF);
  return original<decltype(&ShellExecuteW)>(owner, verb, file, parameters, directory, show);
}

HRESULT WINAPI FailingSetWindowTheme(HWND window, LPCWSTR application, LPCWSTR classes) {
  if (Fails(Call::Theme)) return E_NOTIMPL;
  using Function = HRESULT(WINAPI*)(HWND, LPCWSTR, LPCWSTR);
  return original<Function>(window, application, classes);
}

constexpr const char* kDpiFunctions[] = {"GetDpiForWindow",
                                         "GetDpiForSystem",
                                         "GetSystemMetricsForDpi",
                                         "AdjustWindowRectExForDpi",
                                         "GetDpiForMonitor",
                                         "SetProcessDpiAwarenessContext",
                                         "SetThreadDpiAwarenessContext",
                                         "EnableNonClientDpiScaling"};

bool IsDpiFunction(const char* name) {
  for (const char* dpi : kDpiFunctions) {
    if (std::strcmp(name, dpi) == 0) return true;
  }
  return false;
}

FARPROC WINAPI FailingGetProcAddress(HMODULE module, LPCSTR name) {
  const bool by_name = reinterpret_cast<ULONG_PTR>(name) > 0xFFFF;
  if (by_name && ((IsDpiFunction(name) && Fails(Call::Dpi)) ||
                  (std::strcmp(name, "SetWindowTheme") == 0 && Fails(Call::Theme)))) {
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
  }
  return original<decltype(&GetProcAddress)>(module, name);
}

bool IsMissingDll(LPCWSTR name) {
  if (!name) return false;
  const wchar_t* base = std::wcsrchr(name, L'\\');
  base = base ? base + 1 : name;
  if (_wcsnicmp(base, L"shcore", 6) == 0) return Fails(Call::Dpi);
  if (_wcsnicmp(base, L"uxtheme", 7) == 0) return Fails(Call::Theme);
  return false;
}

HMODULE WINAPI FailingLoadLibraryExW(LPCWSTR name, HANDLE file, DWORD flags) {
  if (IsMissingDll(name)) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  return original<decltype(&LoadLibraryExW)>(name, file, flags);
}

HMODULE WINAPI FailingLoadLibraryW(LPCWSTR name) {
  if (IsMissingDll(name)) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  return original<decltype(&LoadLibraryW)>(name);
}

using Malloc = void* (*)(std::size_t);
using Calloc = void* (*)(std::size_t, std::size_t);
using Realloc = void* (*)(void*, std::size_t);

void* FailingMalloc(std::size_t bytes) {
  if (FailsAllocation(bytes)) return nullptr;
  return original<Malloc>(bytes);
}

void* FailingCalloc(std::size_t count, std::size_t size) {
  if (FailsAllocation(count * size)) return nullptr;
  return original<Calloc>(count, size);
}

void* FailingRealloc(void* memory, std::size_t bytes) {
  if (FailsAllocation(bytes)) return nullptr;
  return original<Realloc>(memory, bytes);
}

struct Replacement {
  const char* name;
  void* stand_in;
  void** original;
};

template <typename Function>
Replacement Replace(const char* name, Function stand_in) {
  return {name, reinterpret_cast<void*>(stand_in), reinterpret_cast<void**>(&original<Function>)};
}

// SetWindowTheme's stand-in keeps its original under a type of its own.
Replacement ReplaceSetWindowTheme() {
  using Function = HRESULT(WINAPI*)(HWND, LPCWSTR, LPCWSTR);
  return {"SetWindowTheme", reinterpret_cast<void*>(&FailingSetWindowTheme),
          reinterpret_cast<void**>(&original<Function>)};
}

void Patch(void** slot, void* value) {
  DWORD was = 0;
  VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &was);
  *slot = value;
  VirtualProtect(slot, sizeof *slot, was, &was);
}

void PatchImports(const Replacement* replacements, std::size_t count) {
  auto* base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports =
      nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  for (auto* dll = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
       dll->Name; ++dll) {
    const auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + dll->OriginalFirstThunk);
    auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + dll->FirstThunk);
    for (; names->u1.AddressOfData; ++names, ++slots) {
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
      const auto* by_name =
          reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
      for (std::size_t i = 0; i < count; ++i) {
        if (std::strcmp(reinterpret_cast<const char*>(by_name->Name), replacements[i].name)) {
          continue;
        }
        *replacements[i].original = reinterpret_cast<void*>(slots->u1.Function);
        Patch(reinterpret_cast<void**>(&slots->u1.Function), replacements[i].stand_in);
      }
    }
  }
}

SharedBlock* OpenBlock() {
  HANDLE mapping =
      CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(SharedBlock),
                         BlockName(GetCurrentProcessId()).c_str());
  if (!mapping) return nullptr;
  auto* shared = static_cast<SharedBlock*>(
      MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(SharedBlock)));
  if (shared) shared->large_allocation = static_cast<LONG>(kLargeAllocation);
  return shared;
}

void FailFromTheStart(SharedBlock& shared) {
  wchar_t names[256] = {};
  if (!GetEnvironmentVariableW(kFailingAtStart, names, 256)) return;
  for (std::size_t i = 0; i < kCallCount; ++i) {
    const std::wstring name(kCallNames[i].begin(), kCallNames[i].end());
    const std::wstring list = L"," + std::wstring(names) + L",";
    if (list.find(L"," + name + L",") != std::wstring::npos) shared.failing[i] = 1;
  }
}

constexpr UINT kDpiChanged = 0x02E0;        // WM_DPICHANGED
constexpr UINT kGetDpiScaledSize = 0x02E4;  // WM_GETDPISCALEDSIZE

// As the system does when the window has been moved to a monitor of another scale: it asks the
// window for its size at that scale, then tells it, suggesting the same top-left corner.
void MoveToScale(HWND main, int dpi) {
  RECT outer{};
  GetWindowRect(main, &outer);
  SIZE size{outer.right - outer.left, outer.bottom - outer.top};
  SendMessageW(main, kGetDpiScaledSize, static_cast<WPARAM>(dpi), reinterpret_cast<LPARAM>(&size));
  RECT suggested{outer.left, outer.top, outer.left + size.cx, outer.top + size.cy};
  SendMessageW(main, kDpiChanged, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
}

const UINT move_to_scale = RegisterWindowMessageW(kMoveToScaleMessage);

LRESULT CALLBACK WatchPostedMessages(int code, WPARAM removed, LPARAM lparam) {
  const auto* message = reinterpret_cast<const MSG*>(lparam);
  if (code == HC_ACTION && removed == PM_REMOVE && message->message == move_to_scale) {
    MoveToScale(message->hwnd, static_cast<int>(message->wParam));
  }
  return CallNextHookEx(nullptr, code, removed, lparam);
}

bool Install() {
  block = OpenBlock();
  if (block) FailFromTheStart(*block);
  const Replacement replacements[] = {
      Replace("CreateFontIndirectW", &FailingCreateFontIndirectW),
      Replace("CreateSolidBrush", &FailingCreateSolidBrush),
      Replace("CreatePen", &FailingCreatePen),
      Replace("SetTimer", &FailingSetTimer),
      Replace("MessageBoxW", &FailingMessageBoxW),
      Replace("CreateProcessW", &FailingCreateProcessW),
      Replace("ShellExecuteW", &FailingShellExecuteW),
      ReplaceSetWindowTheme(),
      Replace("GetProcAddress", &FailingGetProcAddress),
      Replace("LoadLibraryExW", &FailingLoadLibraryExW),
      Replace("LoadLibraryW", &FailingLoadLibraryW),
      Replace("malloc", &FailingMalloc),
      Replace("calloc", &FailingCalloc),
      Replace("realloc", &FailingRealloc),
  };
  PatchImports(replacements, std::size(replacements));
  SetWindowsHookExW(WH_GETMESSAGE, WatchPostedMessages, nullptr, GetCurrentThreadId());
  return block != nullptr;
}

const bool installed = Install();

}  // namespace
}  // namespace failing
