// One WNDCLASSEXW, filled in one place.
#include "ui/win32/window_class.h"

#include "ui/win32/win32_error.h"

namespace trisym::win32 {

// Registers a class from a zeroed WNDCLASSEXW, so what is not set here stays null. That includes
// the background brush: the system erases nothing, and the window's procedure has to paint its own
// background.
void RegisterWindowClass(HINSTANCE instance, WNDPROC procedure, HCURSOR cursor, LPCWSTR className, HICON icon) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = cursor;
    windowClass.hIcon = icon;
    windowClass.lpszClassName = className;
    Checked(RegisterClassExW(&windowClass), "RegisterClassExW");
}

}  // namespace trisym::win32
