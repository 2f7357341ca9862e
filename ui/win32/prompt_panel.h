// The flat panel: its own background, and optionally one caption line,
// left-aligned and vertically centred, in its look's colour and font.
// Setting the window text repaints it. Without a caption font it is a
// plain area that holds other controls.
#pragma once

#include "platform/win32/win32_api.h"

namespace trisym::win32 {

inline constexpr wchar_t PromptPanelClass[] = L"TrisymPromptPanel";

void RegisterPromptPanelClass(HINSTANCE instance);

}  // namespace trisym::win32
