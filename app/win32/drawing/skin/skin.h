// The skin: a flat, owner-drawn look for the standard controls of every window of the thread,
// those that exist and those created later (message boxes and their buttons too). Labels keep
// their own drawing. The skin changes how controls look, never what they are or report: edit
// boxes stay edit boxes, check boxes keep their state, styles stay as they were set.
#pragma once

#include "app/win32/form/scale.h"

namespace win32 {

// 1, 2 or 3: removes any skin in force, then skins every window of the calling thread and, through
// a hook on window creation, every window it creates from now on. Style 1 is flat with blue-grey
// frames, style 2 graphite with rounded buttons, style 3 teal with two-pixel frames. Any other
// number: the system's look again. Either way every window of the thread is repainted.
// The skin is drawn at `scale`, the main window's. While the system is in high contrast the
// style keeps its shapes and takes the system's colours; applying it again picks up new ones.
void ApplySkin(int style, Scale scale = SystemScale());

// The skin in force drawn at another scale from now on, every window of the thread repainted.
void RescaleSkin(Scale scale);

// The style in force on this thread: 1, 2 or 3, or 0 for the system's look.
int SkinStyle();

}  // namespace win32
