// The program's message boxes: the conversion messages (one OK, no icon)
// and the standard exception display (stop icon, captioned "Trisym").
// Both are modal for the whole program.
#pragma once

#include <string_view>

#include "platform/win32/win32_api.h"
#include "ui/shared/conversion_commands.h"

namespace trisym::win32 {

// Shows the message; the focus goes back afterwards to the control that had it.
void ShowMessage(HWND owner, const ui::Message& message);

void ShowExceptionDisplay(HWND owner, std::string_view text);

}  // namespace trisym::win32
