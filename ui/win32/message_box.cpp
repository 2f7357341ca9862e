// MessageBoxW with the program's flags.
#include "ui/win32/message_box.h"

#include "platform/win32/wide_text.h"
#include "ui/shared/texts.h"

namespace trisym::win32 {

// Shows UTF-8 texts in modal boxes with an OK button, converting them to UTF-16 first and
// returning once the box is closed.
void ShowMessage(HWND owner, const ui::Message& message) {
    const HWND focus = GetFocus();
    const std::wstring text = Wide(message.text);
    const std::wstring caption = Wide(message.caption);  // may be empty, and then stays empty
    MessageBoxW(owner, text.c_str(), caption.c_str(), MB_OK | MB_TASKMODAL);
    // The control may have been destroyed while the box ran its own message loop.
    if (focus != nullptr && IsWindow(focus)) {
        SetFocus(focus);
    }
}

void ShowExceptionDisplay(HWND owner, std::string_view text) {
    const std::wstring wide = Wide(text);
    const std::wstring caption = Wide(ui::texts::ApplicationTitle);
    // With a null owner, MB_TASKMODAL still disables the thread's top-level windows.
    MessageBoxW(owner, wide.c_str(), caption.c_str(), MB_OK | MB_ICONSTOP | MB_TASKMODAL);
}

}  // namespace trisym::win32
