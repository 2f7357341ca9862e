// Registering a window class of the program: every class is redrawn whole
// when resized and has its own procedure, cursor and, for the forms, icon.
#pragma once

#include "ui/win32/win32_api.h"

namespace trisym::win32 {

// Throws with the system's reason when the class cannot be registered.
void RegisterWindowClass(HINSTANCE instance, WNDPROC procedure, HCURSOR cursor, LPCWSTR className,
                         HICON icon = nullptr);

}  // namespace trisym::win32
