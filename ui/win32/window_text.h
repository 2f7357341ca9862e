// A window's whole text, and setting it from UTF-8: the one piece of the text
// conversions that needs a window, kept apart so that a program with no
// window (the command-line converter) takes in no windowing library.
#pragma once

#include <string>
#include <string_view>

#include "ui/win32/win32_api.h"

namespace trisym::win32 {

std::wstring WindowText(HWND window);
void SetWindowTextUtf8(HWND window, std::string_view utf8);

}  // namespace trisym::win32
