// How a panel window paints itself: its background, caption colour and
// font. The form that creates a panel owns its look; the panel keeps a
// pointer to it for as long as it lives.
#pragma once

#include "gdi_object.h"

namespace trisym::win32 {

struct PanelLook {
    Brush background;
    COLORREF textColour = 0;
    Font font;  // empty: the panel has no caption
};

// The look handed to CreateWindowExW as its creation parameter is kept in
// the window's user data; this reads it back (nullptr before WM_NCCREATE).
const PanelLook* LookOf(HWND panel);
void KeepLook(HWND panel, LPARAM createStruct);

}  // namespace trisym::win32
