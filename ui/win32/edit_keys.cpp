// Edit subclassing by the window procedure (window_subclass.h): the handler
// in the edit's user data.
#include "ui/win32/edit_keys.h"

#include "ui/win32/edit_paste.h"
#include "ui/win32/guarded_message.h"
#include "ui/win32/window_subclass.h"

namespace trisym::win32 {

namespace {

// The key that SubclassWindow, ProcedureBefore and RestoreProcedure share; all three must name the
// same property for the edit's former procedure to be found.
constexpr wchar_t EditProcedureProperty[] = L"Trisym.EditProcedure";
constexpr WPARAM SelectAllCharacter = 1;  // Ctrl+A

LRESULT CALLBACK EditKeyProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    // Fetched before the switch because WM_NCDESTROY undoes the subclassing, and the call at the
    // end still has to pass that message to the former procedure.
    const WNDPROC editProcedure = ProcedureBefore(edit, EditProcedureProperty);
    auto& handler = *reinterpret_cast<EditKeyHandler*>(GetWindowLongPtrW(edit, GWLP_USERDATA));
    const auto guarded = [edit](auto&& action) { RunGuardedFor(edit, action); };
    switch (message) {
        case WM_KEYDOWN:
            if (wParam == VK_TAB) {
                guarded([&] { handler.TabFrom(edit, GetKeyState(VK_SHIFT) < 0); });
                return 0;
            }
            break;
        case WM_CHAR:
            // TranslateMessage makes a character of the Tab press as well, so it is dropped here
            // although WM_KEYDOWN has already moved the focus.
            if (wParam == L'\t') {
                return 0;
            }
            // The handler runs before the edit sees the character, so the field's text does not
            // contain it yet.
            guarded([&] { handler.FieldKeyPress(edit, static_cast<int>(wParam)); });
            if (wParam == L'\r') {
                return 0;
            }
            if (wParam == SelectAllCharacter) {
                SendMessageW(edit, EM_SETSEL, 0, -1);
                return 0;
            }
            break;
        case WM_PASTE:
            guarded([&] { PasteFirstLine(edit); });
            return 0;
        case WM_NCDESTROY:
            RestoreProcedure(edit, EditProcedureProperty);
            break;
        default:
            break;
    }
    return CallWindowProcW(editProcedure, edit, message, wParam, lParam);
}

}  // namespace

void RouteEditKeys(HWND edit, EditKeyHandler& handler) {
    // Set before subclassing: EditKeyProc dereferences the user data from its first message on.
    SetWindowLongPtrW(edit, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&handler));
    SubclassWindow(edit, EditKeyProc, EditProcedureProperty);
}

}  // namespace trisym::win32
