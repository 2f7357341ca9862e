// The exception guard of the front-end's window procedures: an exception
// never leaves a message handler (it would cross the system's code), it is
// shown by the standard exception display over the window's top-level
// window, and the program goes on.
#pragma once

#include <string>
#include <utility>

#include "platform/win32/win32_api.h"
#include "ui/shared/exception_display.h"
#include "ui/win32/message_box.h"

namespace trisym::win32 {

// Runs `handler` for a message of `window`; false when it threw.
template <typename Handler>
bool RunGuardedFor(HWND window, Handler&& handler) {
    return ui::RunGuarded(std::forward<Handler>(handler), [window](const std::string& text) {
        ShowExceptionDisplay(GetAncestor(window, GA_ROOT), text);
    });
}

// A window procedure's body, `handler(window, message, wParam, lParam)`,
// guarded; a message whose handler threw goes to DefWindowProcW.
template <typename Handler>
LRESULT GuardedMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, Handler&& handler) {
    LRESULT result = 0;
    if (RunGuardedFor(window, [&] { result = handler(window, message, wParam, lParam); })) {
        return result;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace trisym::win32
