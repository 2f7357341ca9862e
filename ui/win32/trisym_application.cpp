// The application object's work, in start-up order.
#include "ui/win32/trisym_application.h"

#include <memory>
#include <string>

#include "ui/shared/exception_display.h"
#include "ui/win32/form_builder.h"
#include "ui/win32/form_window.h"
#include "ui/win32/main_form.h"
#include "ui/win32/message_box.h"
#include "ui/win32/running_mark.h"

namespace trisym::win32 {

namespace {

// Starts the program, runs its message loop and shows a failure that is thrown on the way.
// RunGuardedApplication wraps RunApplication, which registers the window classes before it builds
// the form, then handles messages until WM_QUIT. MainWindowSlot points Form1 at the form meanwhile
// and clears it on leaving, exceptions included.
class MainWindowSlot {
public:
    explicit MainWindowSlot(TForm1& form) { Form1 = &form; }
    ~MainWindowSlot() { Form1 = nullptr; }
    MainWindowSlot(const MainWindowSlot&) = delete;
    MainWindowSlot& operator=(const MainWindowSlot&) = delete;
};

}  // namespace

int RunApplication(HINSTANCE instance, int showCommand) {
    // For the installer: this copy runs until the mark goes.
    const RunningMark running;
    FormWindow::RegisterFormClass(instance);
    RegisterControlClasses(instance);

    TForm1 form;
    // Declared after the form, so it is destroyed first and Form1 is null before the form goes.
    const MainWindowSlot slot(form);
    form.Show(showCommand);

    MSG message;
    BOOL got = 0;
    // GetMessageW returns 0 for WM_QUIT and -1 on an error; both end the loop.
    while ((got = GetMessageW(&message, nullptr, 0, 0)) > 0) {
        if (!form.TranslateShortcut(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return got == 0 ? static_cast<int>(message.wParam) : 0;
}

int RunGuardedApplication(HINSTANCE instance, int showCommand) {
    int exitCode = 0;
    ui::RunGuarded([&] { exitCode = RunApplication(instance, showCommand); },
                   [](const std::string& text) { ShowExceptionDisplay(nullptr, text); });
    return exitCode;
}

}  // namespace trisym::win32
