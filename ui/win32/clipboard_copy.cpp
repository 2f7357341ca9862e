// The edit control writes CF_UNICODETEXT itself.
#include "ui/win32/clipboard_copy.h"

#include "platform/win32/wide_text.h"
#include "ui/win32/window_text.h"

namespace trisym::win32 {

void CopyThroughEdit(HWND edit, std::string_view utf8) {
    SetWindowTextUtf8(edit, utf8);
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SendMessageW(edit, WM_COPY, 0, 0);
}

}  // namespace trisym::win32
