// Start-up: the application, its main window, the message loop.
#include <QIcon>

#include "exception_display.h"
#include "qt_conversions.h"
#include "trisym1.h"
#include "trisym_application.h"
#include "window_fonts.h"

int main(int argc, char* argv[]) {
    trisym::ui::TrisymApplication application(argc, argv);
    // A failure while starting is shown the same way, and the program ends.
    trisym::ui::RunGuarded(
        [&application] {
            trisym::ui::RegisterFontSubstitutions();
            application.setWindowIcon(QIcon(QStringLiteral(":/trisym/trisym.png")));
            trisym::ui::TForm1 form;
            trisym::ui::Form1 = &form;
            form.show();
            QApplication::exec();
        },
        [](const std::string& text) { trisym::ui::ShowExceptionText(trisym::ui::ToQString(text)); });
    return 0;
}
