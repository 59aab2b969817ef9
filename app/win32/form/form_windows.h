// The form's windows as plain standard controls: the main window centred on the screen with its
// fixed frame, then every control as a child of its parent with its Win32 class and styles, place,
// size, text and font, stacked in the form's order. Nothing of the program's own drawing: the
// window builder adds that, and the start-up yardstick does without it.
#pragma once

#include <windows.h>

#include <array>

#include "app/form.h"
#include "app/win32/form/scale.h"

namespace win32 {

class Fonts;

inline constexpr wchar_t kMainWindowClass[] = L"QuorvaneMainWindow";
inline constexpr int kIconResource = 1;

struct BuiltWindow {
  HWND main = nullptr;                              // null when the window could not be built
  std::array<HWND, app::kControlCount> controls{};  // null for controls without a window
};

// Makes the standard control classes of the common controls the manifest asks for available.
void RegisterControlClasses();

// The window's outer top-left corner: centred, each half rounded toward zero.
POINT CentredOrigin(SIZE screen, SIZE window);

// A one-line edit box is never lower than its font's line height plus both edges.
int OneLineEditHeight(int form_height, int line_height, int edge_height);

// The main window's outer size at `scale`: the client area the form's size leaves inside the
// classic frame it was drawn in, scaled, within the frame the system draws at `scale`.
SIZE MainWindowSize(Scale scale);

// The main window and its controls, all hidden. The main window procedure receives
// `creation_data` with its WM_NCCREATE. Places, sizes and fonts are those of the scale of
// `fonts`. On failure nothing is left and `main` is null.
BuiltWindow CreateFormWindows(HINSTANCE instance, WNDPROC main_procedure, void* creation_data,
                              Fonts& fonts);

// Shows the controls the form shows, without activation.
void ShowVisibleControls(const BuiltWindow& built);

// Gives every control of a built window its font from `fonts` and its place and size at their
// scale, without painting them; its text, state and focus stay. False when a font cannot be
// created.
bool LayOutControls(const BuiltWindow& built, Fonts& fonts);

}  // namespace win32
