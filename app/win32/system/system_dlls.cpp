#include "app/win32/system/system_dlls.h"

#include <array>
#include <string>

namespace win32 {
namespace {

using SetDefaultDllDirectoriesFunction = BOOL(WINAPI*)(DWORD);

const wchar_t* FileName(SystemDll dll) {
  switch (dll) {
    case SystemDll::User32:
      return L"user32.dll";
    case SystemDll::Shcore:
      return L"shcore.dll";
    case SystemDll::Comctl32:
      return L"comctl32.dll";
    case SystemDll::UxTheme:
      return L"uxtheme.dll";
    case SystemDll::Msimg32:
      return L"msimg32.dll";
  }
  return L"";
}

std::wstring SystemDirectory() {
  wchar_t directory[MAX_PATH];
  const UINT length = GetSystemDirectoryW(directory, MAX_PATH);
  return length > 0 && length < MAX_PATH ? std::wstring(directory, length) : std::wstring();
}

HMODULE LoadFromSystemDirectory(const wchar_t* file) {
  // A bare name with the search flag still goes through the manifest's side-by-side redirection
  // first (comctl32 version 6), then the system directory and nowhere else.
  HMODULE module = LoadLibraryExW(file, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (module || GetLastError() != ERROR_INVALID_PARAMETER) return module;
  // A Windows 7 without its loader update knows no search flags: the full path instead (for
  // comctl32 that is version 5, unthemed but working).
  const std::wstring directory = SystemDirectory();
  if (directory.empty()) return nullptr;
  return LoadLibraryW((directory + L'\\' + file).c_str());
}

}  // namespace

void SearchDllsOnlyInTheSystemDirectory() {
  // kernel32 is mapped into every process before the program's first instruction.
  HMODULE kernel32 = GetModuleHandleW(L"kernel32.dll");
  const auto set_default =
      reinterpret_cast<SetDefaultDllDirectoriesFunction>(reinterpret_cast<void*>(
          kernel32 ? GetProcAddress(kernel32, "SetDefaultDllDirectories") : nullptr));
  if (!set_default || !set_default(LOAD_LIBRARY_SEARCH_SYSTEM32)) SetDllDirectoryW(L"");
  SystemProcedure(SystemDll::Msimg32, "TransparentBlt");
}

FARPROC SystemProcedure(SystemDll dll, const char* name) {
  // Loaded once and kept for the program's life; only the window's thread asks.
  static std::array<HMODULE, 5> modules{};
  static std::array<bool, 5> tried{};
  const auto place = static_cast<std::size_t>(dll);
  if (!tried[place]) {
    tried[place] = true;
    // comctl32 imports uxtheme: loaded first from the system directory, it answers that import
    // even where the loader would search the program's folder for it (the Windows 7 above).
    if (dll == SystemDll::Comctl32) SystemProcedure(SystemDll::UxTheme, "SetWindowTheme");
    HMODULE loaded = GetModuleHandleW(FileName(dll));
    modules[place] = loaded ? loaded : LoadFromSystemDirectory(FileName(dll));
  }
  return modules[place] ? GetProcAddress(modules[place], name) : nullptr;
}

}  // namespace win32
