// The application object and the standard exception display.
#include "trisym_application.h"

#include <QMessageBox>

#include "active_window_keeper.h"
#include "exception_display.h"
#include "qt_conversions.h"
#include "texts.h"

namespace trisym::ui {

TrisymApplication::TrisymApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // The title is the application name; no display name is set, since Qt
    // on X11 would append it to every window's caption.
    setApplicationName(ToQString(texts::ApplicationTitle));
    setApplicationVersion(QStringLiteral(TRISYM_VERSION));
}

bool TrisymApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    RunGuarded([&] { handled = QApplication::notify(receiver, event); },
               [](const std::string& text) { ShowExceptionText(ToQString(text)); });
    return handled;
}

void ShowExceptionText(const QString& text) {
    const ActiveWindowKeeper keeper;
    QMessageBox box(QMessageBox::Critical, ToQString(texts::ApplicationTitle), text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace trisym::ui
