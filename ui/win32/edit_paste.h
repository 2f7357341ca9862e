// Pastes into a single-line edit field the way the Qt front-end does: the
// clipboard's text up to its first line break (CR or LF; the edit control
// itself keeps a lone CR), cut to the room left under the field's limit.
#pragma once

#include "platform/win32/win32_api.h"

namespace trisym::win32 {

// What WM_PASTE does in the edit fields; a read-only edit takes nothing.
void PasteFirstLine(HWND edit);

}  // namespace trisym::win32
