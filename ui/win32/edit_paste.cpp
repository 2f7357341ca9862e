// The clipboard's Unicode text, read within the bounds of its memory block,
// cut by the shared paste rule and put in place of the selection.
#include "ui/win32/edit_paste.h"

#include <cwchar>
#include <string>
#include <string_view>

#include "platform/win32/scoped_handles.h"
#include "ui/shared/pasted_text.h"
#include "ui/win32/window_handles.h"
#include "ui/win32/window_text.h"

namespace trisym::win32 {

namespace {

// The first line of the clipboard's text within `room`, or nothing.
std::wstring ClipboardFirstLine(std::size_t room) {
    const ScopedClipboard clipboard;
    if (!clipboard.IsOpen()) {
        return {};
    }
    const HANDLE data = GetClipboardData(CF_UNICODETEXT);
    if (data == nullptr) {
        return {};
    }
    const ScopedGlobalLock<const wchar_t> chars(data);
    if (chars.Get() == nullptr) {
        return {};
    }
    // Another program's block need not end in a zero.
    const std::wstring_view text(chars.Get(), wcsnlen(chars.Get(), chars.Size()));
    return std::wstring(text.substr(0, ui::PastedLength(text, room)));
}

}  // namespace

void PasteFirstLine(HWND edit) {
    if ((GetWindowLongW(edit, GWL_STYLE) & ES_READONLY) != 0) {
        return;
    }
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const auto limit = static_cast<std::size_t>(SendMessageW(edit, EM_GETLIMITTEXT, 0, 0));
    const auto length = static_cast<std::size_t>(GetWindowTextLengthW(edit));
    // The selection is replaced, so its length is room too.
    const std::size_t used = length - (end - start);
    const std::wstring pasted = ClipboardFirstLine(limit > used ? limit - used : 0);
    if (!pasted.empty() || end != start) {
        SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(pasted.c_str()));
    }
}

}  // namespace trisym::win32
