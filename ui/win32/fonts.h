// Fonts of the form descriptions, created at the window's DPI.
#pragma once

#include "ui/shared/form_description.h"
#include "ui/win32/window_handles.h"

namespace trisym::win32 {

// `spec` with an empty face takes the form's font face and height.
Font CreateDescribedFont(const ui::FontDescription& spec, const ui::FontDescription& formFont, int dpi);

inline COLORREF ColourOf(ui::Rgb rgb) { return RGB(rgb.red, rgb.green, rgb.blue); }

}  // namespace trisym::win32
