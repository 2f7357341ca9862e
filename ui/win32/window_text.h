// A window's whole text, and setting it from UTF-8: the window layer's side
// of the text conversions, which need a window (USER32); the conversions
// themselves are the platform layer's (platform/win32/wide_text.h).
#pragma once

#include <string>
#include <string_view>

#include "platform/win32/win32_api.h"

namespace trisym::win32 {

std::wstring WindowText(HWND window);
void SetWindowTextUtf8(HWND window, std::string_view utf8);

}  // namespace trisym::win32
