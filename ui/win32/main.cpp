// Entry point: runs the application; a failure during start-up is shown by
// the standard exception display and the program still ends with 0.
#include <string>

#include "ui/shared/exception_display.h"
#include "ui/win32/message_box.h"
#include "ui/win32/trisym_application.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    int exitCode = 0;
    trisym::ui::RunGuarded([&] { exitCode = trisym::win32::RunApplication(instance, showCommand); },
                           [](const std::string& text) { trisym::win32::ShowExceptionDisplay(nullptr, text); });
    return exitCode;
}
