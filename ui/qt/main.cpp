// Start-up: the application, its main window, the message loop.
#include <QIcon>

#include <exception>

#include "trisym1.h"
#include "trisym_application.h"
#include "window_fonts.h"

int main(int argc, char* argv[]) {
    trisym::ui::TrisymApplication application(argc, argv);
    try {
        trisym::ui::RegisterFontSubstitutions();
        application.setWindowIcon(QIcon(QStringLiteral(":/trisym/trisym.png")));
        trisym::ui::TForm1 form;
        trisym::ui::Form1 = &form;
        form.show();
        application.exec();
    } catch (const std::exception& error) {
        trisym::ui::ShowException(error);
    }
    return 0;
}
