// Edit subclassing with SetWindowSubclass.
#include "ui/win32/edit_keys.h"

#include <commctrl.h>

#include "ui/win32/edit_paste.h"
#include "ui/win32/guarded_message.h"
#include "ui/win32/win32_error.h"

namespace trisym::win32 {

namespace {

constexpr UINT_PTR SubclassId = 1;

LRESULT CALLBACK EditKeyProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
    auto& handler = *reinterpret_cast<EditKeyHandler*>(data);
    const auto guarded = [edit](auto&& action) { RunGuardedFor(edit, action); };
    switch (message) {
        case WM_KEYDOWN:
            if (wParam == VK_TAB) {
                guarded([&] { handler.TabFrom(edit, GetKeyState(VK_SHIFT) < 0); });
                return 0;
            }
            break;
        case WM_CHAR:
            if (wParam == L'\t') {
                return 0;
            }
            guarded([&] { handler.FieldKeyPress(edit, static_cast<int>(wParam)); });
            if (wParam == L'\r') {
                return 0;
            }
            break;
        case WM_PASTE:
            guarded([&] { PasteFirstLine(edit); });
            return 0;
        case WM_NCDESTROY:
            RemoveWindowSubclass(edit, EditKeyProc, SubclassId);
            break;
        default:
            break;
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

}  // namespace

void RouteEditKeys(HWND edit, EditKeyHandler& handler) {
    Checked(SetWindowSubclass(edit, EditKeyProc, SubclassId, reinterpret_cast<DWORD_PTR>(&handler)),
            "SetWindowSubclass");
}

}  // namespace trisym::win32
