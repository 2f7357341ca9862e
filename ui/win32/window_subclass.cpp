// The procedure before, as a window property.
#include "ui/win32/window_subclass.h"

#include "platform/win32/win32_error.h"

namespace trisym::win32 {

// Stacks window procedures by saving the current one in a property before installing the new one,
// which can then find it from its first message on. Each subclass on a window needs its own
// property name, or it would overwrite another's saved procedure.
void SubclassWindow(HWND window, WNDPROC procedure, const wchar_t* property) {
    Checked(SetPropW(window, property, reinterpret_cast<HANDLE>(GetWindowLongPtrW(window, GWLP_WNDPROC))),
            "SetPropW");
    // A return of 0 alone does not prove failure, so the old error is cleared first.
    SetLastError(0);
    if (SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)) == 0 &&
        GetLastError() != 0) {
        ThrowLastError("SetWindowLongPtrW");
    }
}

WNDPROC ProcedureBefore(HWND window, const wchar_t* property) {
    return reinterpret_cast<WNDPROC>(GetPropW(window, property));
}

WNDPROC RestoreProcedure(HWND window, const wchar_t* property) {
    const WNDPROC before = ProcedureBefore(window, property);
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(before));
    RemovePropW(window, property);
    return before;
}

}  // namespace trisym::win32
