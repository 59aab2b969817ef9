// Linked into quorvane_high_contrast.exe, a variant of quorvane.exe built only for the tests.
// Windows answers SPI_GETHIGHCONTRAST from the setting it keeps for the user under
// HKCU\Control Panel\Accessibility\HighContrast ("Flags", a decimal string, bit 0 set while high
// contrast is on); Wine 8 answers "off" whatever it holds. The program asks through its import
// table, and before the program's own code runs this points that entry at an answer read from
// the setting as Windows reads it, passing every other question on to the system unchanged. The
// product itself has no such switch.
#include <windows.h>

#include <cstring>
#include <cwchar>

namespace {

using SystemParametersFunction = BOOL(WINAPI*)(UINT, UINT, PVOID, UINT);
SystemParametersFunction system_answer = nullptr;

bool HighContrastRecorded() {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Accessibility\\HighContrast", 0,
                    KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) {
    return false;
  }
  wchar_t flags[16] = {};
  DWORD size = sizeof flags - sizeof flags[0];
  DWORD type = 0;
  const bool read = RegQueryValueExW(key, L"Flags", nullptr, &type, reinterpret_cast<BYTE*>(flags),
                                     &size) == ERROR_SUCCESS &&
                    type == REG_SZ;
  RegCloseKey(key);
  return read && (std::wcstoul(flags, nullptr, 10) & HCF_HIGHCONTRASTON) != 0;
}

BOOL WINAPI AnswerAsWindows(UINT action, UINT parameter, PVOID data, UINT update) {
  const BOOL answered = system_answer(action, parameter, data, update);
  if (action != SPI_GETHIGHCONTRAST || !data) return answered;
  auto& setting = *static_cast<HIGHCONTRASTW*>(data);
  setting.dwFlags = HighContrastRecorded() ? (setting.dwFlags | HCF_HIGHCONTRASTON)
                                           : (setting.dwFlags & ~HCF_HIGHCONTRASTON);
  return TRUE;
}

// The import table entry of this executable through which it calls `function` of `dll`.
void** ImportEntry(const char* dll, const char* function) {
  auto* base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports =
      nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  for (auto* module =
           reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
       module->Name; ++module) {
    if (lstrcmpiA(reinterpret_cast<const char*>(base + module->Name), dll) != 0) continue;
    auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + module->OriginalFirstThunk);
    auto* entries = reinterpret_cast<IMAGE_THUNK_DATA*>(base + module->FirstThunk);
    for (; names->u1.AddressOfData; ++names, ++entries) {
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
      const auto* named =
          reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<const char*>(named->Name), function) == 0) {
        return reinterpret_cast<void**>(&entries->u1.Function);
      }
    }
  }
  return nullptr;
}

bool AnswerHighContrastAsWindows() {
  void** entry = ImportEntry("user32.dll", "SystemParametersInfoW");
  if (!entry) return false;  // a program that never asks
  DWORD protection = 0;
  VirtualProtect(entry, sizeof *entry, PAGE_READWRITE, &protection);
  system_answer = reinterpret_cast<SystemParametersFunction>(*entry);
  *entry = reinterpret_cast<void*>(&AnswerAsWindows);
  VirtualProtect(entry, sizeof *entry, protection, &protection);
  return true;
}

const bool kHooked = AnswerHighContrastAsWindows();

}  // namespace
