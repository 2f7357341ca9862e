// Window texts, read whole and set from UTF-8.
#include "ui/win32/window_text.h"

#include "platform/win32/wide_text.h"

namespace trisym::win32 {

// Reads a window's text into a buffer sized beforehand, and sets it from UTF-8 by way of UTF-16.
std::wstring WindowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    // One more for the terminating null: a length of 3 needs 4 places.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    // Cuts off the null and any places the copy left unused.
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

void SetWindowTextUtf8(HWND window, std::string_view utf8) { SetWindowTextW(window, Wide(utf8).c_str()); }

}  // namespace trisym::win32
