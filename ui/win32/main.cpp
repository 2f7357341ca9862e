// Entry point: runs the application; a failure during start-up is shown by
// the standard exception display and the program still ends with 0.
#include "ui/win32/trisym_application.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    return trisym::win32::RunGuardedApplication(instance, showCommand);
}
