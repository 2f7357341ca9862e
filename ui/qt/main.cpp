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
            // The 16-colour 32 x 32 original first, then the sizes a scaled
            // desktop asks for.
            QIcon icon(QStringLiteral(":/trisym/trisym.png"));
            for (const int size : {16, 48, 64, 128}) {
                icon.addFile(QStringLiteral(":/trisym/trisym-%1.png").arg(size), QSize(size, size));
            }
            application.setWindowIcon(icon);
            trisym::ui::TForm1 form;
            trisym::ui::Form1 = &form;
            form.show();
            QApplication::exec();
        },
        [](const std::string& text) { trisym::ui::ShowExceptionText(trisym::ui::ToQString(text)); });
    return 0;
}
