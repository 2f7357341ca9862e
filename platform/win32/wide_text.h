// UTF-8 (the shared layer's texts) to UTF-16 (the Windows API) and back,
// done once at the edge.
#pragma once

#include <string>
#include <string_view>

namespace trisym::win32 {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

// Line breaks as Windows controls draw them: every "\n" becomes "\r\n".
std::wstring WideLines(std::string_view utf8);

}  // namespace trisym::win32
