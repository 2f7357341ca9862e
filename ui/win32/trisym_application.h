// Start-up: the window classes, the main window, the message loop. COM and
// the shell are not started here: the help command loads them when first
// asked (help_command.h).
#pragma once

#include "platform/win32/win32_api.h"

namespace trisym::win32 {

// Runs the program until the main window is gone; returns its exit code.
int RunApplication(HINSTANCE instance, int showCommand);

// What wWinMain does: RunApplication inside the exception guard. A failure
// (a window class that cannot be registered, a window that cannot be
// created) is shown by the standard exception display, and the exit code
// is then 0.
int RunGuardedApplication(HINSTANCE instance, int showCommand);

}  // namespace trisym::win32
