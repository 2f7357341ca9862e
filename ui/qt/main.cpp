// Start-up: the application, its main window, the message loop.
#include <QIcon>

#include "ui/qt/main_form.h"
#include "ui/qt/qt_conversions.h"
#include "ui/qt/trisym_application.h"
#include "ui/qt/window_fonts.h"
#include "ui/shared/exception_display.h"

int main(int argc, char* argv[]) {
    trisym::qt::TrisymApplication application(argc, argv);
    // A failure while starting is shown the same way, and the program ends.
    trisym::ui::RunGuarded(
        [&application] {
            trisym::qt::RegisterFontSubstitutions();
            // The 16-colour 32 x 32 original first, then the sizes a scaled
            // desktop asks for.
            QIcon icon(QStringLiteral(":/trisym/trisym.png"));
            for (const int size : {16, 48, 64, 128}) {
                icon.addFile(QStringLiteral(":/trisym/trisym-%1.png").arg(size), QSize(size, size));
            }
            application.setWindowIcon(icon);
            trisym::qt::TForm1 form;
            trisym::qt::Form1 = &form;
            form.show();
            QApplication::exec();
        },
        [](const std::string& text) { trisym::qt::ShowExceptionText(trisym::qt::ToQString(text)); });
    return 0;
}
