// Builds the main window from the form (app/win32/form/form_windows.h) with the program's own
// drawing: labels that draw their own text, group boxes drawn with the form's colours, check boxes
// that take the colours they are given. The visible controls are shown last, without activation.
#pragma once

#include <windows.h>

#include "app/win32/form/form_windows.h"

namespace win32 {

class ControlColours;
class Fonts;

// The main window procedure receives `creation_data` with its WM_NCCREATE. Places, sizes and
// fonts are those of the scale of `fonts`.
BuiltWindow BuildMainWindow(HINSTANCE instance, WNDPROC main_procedure, void* creation_data,
                            Fonts& fonts, const ControlColours& colours);

}  // namespace win32
