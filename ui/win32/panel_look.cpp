// The panel's look travels in its user data.
#include "ui/win32/panel_look.h"

#include "platform/win32/win32_error.h"

namespace trisym::win32 {

const PanelLook* LookOf(HWND panel) {
    return reinterpret_cast<const PanelLook*>(GetWindowLongPtrW(panel, GWLP_USERDATA));
}

void KeepLook(HWND panel, LPARAM createStruct) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(createStruct);
    SetWindowLongPtrW(panel, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
}

std::optional<LRESULT> CommonPanelMessage(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_NCCREATE:
            KeepLook(panel, lParam);
            return std::nullopt;
        case WM_ERASEBKGND:
            return 1;
        case WM_SETTEXT: {
            const LRESULT result = DefWindowProcW(panel, message, wParam, lParam);
            InvalidateRect(panel, nullptr, FALSE);
            return result;
        }
        default:
            return std::nullopt;
    }
}

void DrawCaption(HDC dc, RECT rect, const PanelLook& look, HFONT font, const std::wstring& caption, UINT format) {
    const ScopedSelect selected(dc, font);
    SetTextColor(dc, look.textColour);
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &rect,
              format | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

void RegisterPanelClass(HINSTANCE instance, WNDPROC procedure, LPCWSTR cursor, LPCWSTR className) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, cursor);
    windowClass.lpszClassName = className;
    Checked(RegisterClassExW(&windowClass), "RegisterClassExW");
}

}  // namespace trisym::win32
