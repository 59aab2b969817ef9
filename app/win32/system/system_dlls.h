// The DLLs the program loads itself, and from where. Windows looks for a DLL that is not one of
// its KnownDLLs in the program's own folder first: a file of that name copied beside
// quorvane.exe (in Downloads, on a USB stick) would run with the operator's rights. So the
// executable imports only KnownDLLs, the first thing it does is take every other folder out of
// the search, and the rest (the common controls, the theme functions, the newer scale
// functions) is looked up here, at run time, from the system directory only. Where a DLL or a
// function is missing the caller is given null and carries on without it.
#pragma once

#include <windows.h>

namespace win32 {

enum class SystemDll {
  User32,    // imported; the functions newer than Windows 7 are looked up
  Shcore,    // Windows 8.1 and later
  Comctl32,  // version 6 through the manifest's side-by-side redirection
  UxTheme,
  Msimg32,  // not the program's: see SearchDllsOnlyInTheSystemDirectory
};

// From here on the DLLs the program, and the system code it calls, load by name come from the
// system directory only: SetDefaultDllDirectories where the system has it (Windows 8 and later,
// Windows 7 with its loader update), else the current folder at least is taken out of the
// search. To be called before anything can load a DLL. It also loads msimg32 from the system
// directory: the system's controls load it by name when they first draw, and under Wine that
// load searches the program's folder whatever the default directories say; loaded already, it is
// found by its name.
void SearchDllsOnlyInTheSystemDirectory();

// The function `name` of the system DLL, loaded from the system directory on first use; null
// where the DLL or the function is missing. The one place the program asks for such a function.
FARPROC SystemProcedure(SystemDll dll, const char* name);

template <typename Function>
Function SystemFunction(SystemDll dll, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(SystemProcedure(dll, name)));
}

}  // namespace win32
