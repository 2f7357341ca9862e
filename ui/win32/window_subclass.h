// Subclassing a window by its window procedure: the procedure it had is kept
// in a window property of the subclass's own name and put back when the
// window goes, so several subclasses stack, the last one first. Not
// SetWindowSubclass: the common controls, which it comes from, would then be
// loaded at every start for this alone.
#pragma once

#include "platform/win32/win32_api.h"

namespace trisym::win32 {

// Puts `procedure` in front of the window's; throws when it cannot.
void SubclassWindow(HWND window, WNDPROC procedure, const wchar_t* property);

// The procedure the subclass hands the window's messages on to.
WNDPROC ProcedureBefore(HWND window, const wchar_t* property);

// For the subclass's WM_NCDESTROY: puts the procedure before back and
// returns it, to hand the message on.
WNDPROC RestoreProcedure(HWND window, const wchar_t* property);

}  // namespace trisym::win32
