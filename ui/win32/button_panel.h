// The bevelled panel that acts as a button: raised inner and lowered outer
// bevel, hand cursor, centred caption in its look's font. A left click that
// ends inside it sends WM_COMMAND (BN_CLICKED, its control id) to the
// top-level window it belongs to. It never takes the focus.
#pragma once

#include "ui/win32/win32_api.h"

namespace trisym::win32 {

inline constexpr wchar_t ButtonPanelClass[] = L"TrisymButtonPanel";

void RegisterButtonPanelClass(HINSTANCE instance);

}  // namespace trisym::win32
