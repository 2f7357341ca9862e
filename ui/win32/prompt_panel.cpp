// Flat panel painting.
#include "ui/win32/prompt_panel.h"

#include "platform/win32/wide_text.h"
#include "ui/win32/guarded_message.h"
#include "ui/win32/panel_look.h"
#include "ui/win32/window_handles.h"
#include "ui/win32/window_text.h"

namespace trisym::win32 {

namespace {

void Paint(HWND panel) {
    const ScopedPaint paint(panel);
    const HDC dc = paint.Get();
    RECT rect;
    GetClientRect(panel, &rect);
    if (const PanelLook* look = LookOf(panel)) {
        FillRect(dc, &rect, look->background.get());
        if (look->font) {
            // Leading spaces kept: they are part of the prompts. The font is
            // fitted to the caption when it is set.
            DrawCaption(dc, rect, *look, look->font.get(), WindowText(panel), DT_LEFT);
        }
    }
}

LRESULT PromptPanelMessage(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    if (const auto result = CommonPanelMessage(panel, message, wParam, lParam)) {
        return *result;
    }
    if (message == WM_PAINT) {
        Paint(panel);
        return 0;
    }
    return DefWindowProcW(panel, message, wParam, lParam);
}

LRESULT CALLBACK PromptPanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    return GuardedMessage(panel, message, wParam, lParam, PromptPanelMessage);
}

}  // namespace

void RegisterPromptPanelClass(HINSTANCE instance) {
    RegisterPanelClass(instance, PromptPanelProc, IDC_ARROW, PromptPanelClass);
}

}  // namespace trisym::win32
