// The bevelled panel that acts as a button: raised inner and lowered outer
// bevel, hand cursor, centred caption in its look's font. A left click that
// ends inside it sends WM_COMMAND (BN_CLICKED, its control id) to the
// top-level window it belongs to; a press from outside the mouse (a screen
// reader's default action) posts the same message. It never takes the
// focus.
#pragma once

#include "platform/win32/win32_api.h"

namespace trisym::win32 {

inline constexpr wchar_t ButtonPanelClass[] = L"TrisymButtonPanel";

void RegisterButtonPanelClass(HINSTANCE instance);

// Presses the panel as a click would, once the message now being handled is
// done: its caller, a client of another program, does not wait for the
// command (a modal window, a message box). False when its window takes no
// input now (disabled under a modal one) or the message cannot be posted.
bool PressButtonPanel(HWND panel);

}  // namespace trisym::win32
