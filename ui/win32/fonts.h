// Fonts of the form descriptions, created at the window's DPI.
#pragma once

#include "ui/shared/form_description.h"
#include "ui/win32/scoped_handles.h"

namespace trisym::win32 {

// `spec` with an empty face takes the form's font face and height.
Font CreateDescribedFont(const ui::FontSpec& spec, const ui::FontSpec& formFont, int dpi);

inline COLORREF ColourOf(ui::Rgb rgb) { return RGB(rgb.red, rgb.green, rgb.blue); }

}  // namespace trisym::win32
