// Sizes in the form descriptions are for 96 dots per inch; these scale them
// to the screen a window is on.
#pragma once

#include "platform/win32/win32_api.h"

namespace trisym::win32 {

inline constexpr int DesignDpi = 96;

// The window's DPI (GetDpiForWindow where the system has it, otherwise the
// screen's LOGPIXELSY).
int WindowDpi(HWND window);

inline int Scale(int designPixels, int dpi) { return MulDiv(designPixels, dpi, DesignDpi); }

}  // namespace trisym::win32
