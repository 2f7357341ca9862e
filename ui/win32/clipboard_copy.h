// Puts a text on the clipboard through a (hidden) edit control: set its
// text, select all, WM_COPY. The clipboard then holds exactly that text.
#pragma once

#include <string_view>

#include "platform/win32/win32_api.h"

namespace trisym::win32 {

void CopyThroughEdit(HWND edit, std::string_view utf8);

}  // namespace trisym::win32
