// Button panel: paints itself, tracks the mouse with capture, reports the
// click on button-up inside.
#include "ui/win32/button_panel.h"

#include "ui/win32/guarded_message.h"
#include "ui/win32/panel_look.h"

namespace trisym::win32 {

namespace {

// What its click sends its top-level window.
WPARAM ClickCommand(HWND panel) { return MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(panel)), BN_CLICKED); }

bool Inside(HWND panel, LPARAM point) {
    RECT rect;
    GetClientRect(panel, &rect);
    // With the mouse captured, the point can lie left of or above the panel, so the words are read
    // as signed: 0xFFFB becomes -5, which is outside.
    const POINT p{static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point))};
    return PtInRect(&rect, p) != FALSE;
}

LRESULT ButtonPanelMessage(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    // The result is optional, so a handled message that returns 0 still ends here.
    if (const auto result = CommonPanelMessage(panel, message, wParam, lParam)) {
        return *result;
    }
    switch (message) {
        case WM_PAINT:
            PaintPanel(panel, PanelEdge::Bevelled, DT_CENTER);
            return 0;
        case WM_LBUTTONDOWN:
        // In a window class that takes double-clicks, the second press of a fast pair arrives as
        // this message; it has to start a click too.
        case WM_LBUTTONDBLCLK:
            SetCapture(panel);
            return 0;
        case WM_LBUTTONUP:
            // Holding the capture shows that the press began on this panel. It is released before
            // the command is sent, since SendMessageW returns only when the form has finished
            // handling it.
            if (GetCapture() == panel) {
                ReleaseCapture();
                if (Inside(panel, lParam)) {
                    SendMessageW(GetAncestor(panel, GA_ROOT), WM_COMMAND, ClickCommand(panel),
                                 reinterpret_cast<LPARAM>(panel));
                }
            }
            return 0;
        default:
            break;
    }
    return DefWindowProcW(panel, message, wParam, lParam);
}

LRESULT CALLBACK ButtonPanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    return GuardedMessage(panel, message, wParam, lParam, ButtonPanelMessage);
}

}  // namespace

void RegisterButtonPanelClass(HINSTANCE instance) {
    RegisterPanelClass(instance, ButtonPanelProc, IDC_HAND, ButtonPanelClass);
}

bool PressButtonPanel(HWND panel) {
    const HWND form = GetAncestor(panel, GA_ROOT);
    // Disabling the form does not clear the panel's own enabled state, so both are checked.
    if (form == nullptr || !IsWindowEnabled(form) || !IsWindowEnabled(panel)) {
        return false;
    }
    return PostMessageW(form, WM_COMMAND, ClickCommand(panel), reinterpret_cast<LPARAM>(panel)) != FALSE;
}

}  // namespace trisym::win32
