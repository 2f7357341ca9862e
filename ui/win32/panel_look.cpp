// The panel's look travels in its user data.
#include "ui/win32/panel_look.h"

#include <string>

#include "ui/win32/window_class.h"
#include "ui/win32/window_text.h"

namespace trisym::win32 {

// Handles the messages panels have in common and paints them from a look kept as a pointer in the
// window's user data. The pointer comes in with the creation parameters at WM_NCCREATE and is read
// back at each painting. It is not owned here, so the look must outlive the panel's use of it.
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
            // An empty result leaves the message to the caller, which must still answer it with
            // TRUE or the creation fails.
            return std::nullopt;
        case WM_ERASEBKGND:
            // Reported as erased without drawing: PaintPanel fills the whole client area, which
            // avoids flicker.
            return 1;
        case WM_SETTEXT: {
            // The new text is stored first, so that the repaint requested next reads it.
            const LRESULT result = DefWindowProcW(panel, message, wParam, lParam);
            InvalidateRect(panel, nullptr, FALSE);
            return result;
        }
        default:
            return std::nullopt;
    }
}

void PaintPanel(HWND panel, PanelEdge edge, UINT alignment) {
    const ScopedPaint paint(panel);
    const HDC dc = paint.Get();
    RECT rect;
    GetClientRect(panel, &rect);
    const PanelLook* look = LookOf(panel);
    if (look == nullptr) {
        return;
    }
    FillRect(dc, &rect, look->background.get());
    if (edge == PanelEdge::Bevelled) {
        // BF_ADJUST shrinks rect by the two-pixel edge, so the caption is laid out inside it: 100
        // by 30 becomes 96 by 26.
        DrawEdge(dc, &rect, BDR_SUNKENOUTER | BDR_RAISEDINNER, BF_RECT | BF_ADJUST);
    }
    if (!look->font) {
        return;
    }
    // The font is fitted to the caption when the caption is set.
    const std::wstring caption = WindowText(panel);
    const ScopedSelect selected(dc, look->font.get());
    SetTextColor(dc, look->textColour);
    SetBkMode(dc, TRANSPARENT);
    // DT_VCENTER works only with DT_SINGLELINE; DT_NOPREFIX draws an ampersand as it is.
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &rect,
              alignment | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

void RegisterPanelClass(HINSTANCE instance, WNDPROC procedure, LPCWSTR cursor, LPCWSTR className) {
    RegisterWindowClass(instance, procedure, LoadCursorW(nullptr, cursor), className);
}

}  // namespace trisym::win32
