// Flat panel painting.
#include "ui/win32/prompt_panel.h"

#include "ui/win32/guarded_message.h"
#include "ui/win32/panel_look.h"

namespace trisym::win32 {

namespace {

// Answers the flat panel's messages in order: what panels share comes first, then WM_PAINT, and
// the rest goes to DefWindowProcW. PromptPanelProc is the procedure the class is registered with,
// and it passes each message here through GuardedMessage.
LRESULT PromptPanelMessage(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    if (const auto result = CommonPanelMessage(panel, message, wParam, lParam)) {
        // A result of 0 also ends the handling, since the test asks whether a value is present.
        return *result;
    }
    if (message == WM_PAINT) {
        PaintPanel(panel, PanelEdge::Flat, DT_LEFT);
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
