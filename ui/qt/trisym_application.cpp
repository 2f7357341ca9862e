// The application object and the standard exception display.
#include "ui/qt/trisym_application.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>

#include "ui/qt/active_window_keeper.h"
#include "ui/qt/message_box.h"
#include "ui/qt/qt_conversions.h"
#include "ui/shared/exception_display.h"
#include "ui/shared/texts.h"

namespace trisym::qt {

TrisymApplication::TrisymApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // The title is the application name; no display name is set, since Qt
    // on X11 would append it to every window's caption.
    setApplicationName(ToQString(ui::texts::ApplicationTitle));
    setApplicationVersion(QStringLiteral(TRISYM_VERSION));
    LoadQtTranslations();
}

bool TrisymApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    ui::RunGuarded([&] { handled = QApplication::notify(receiver, event); },
                   [](const std::string& text) { ShowExceptionText(ToQString(text)); });
    return handled;
}

void ShowExceptionText(const QString& text) {
    const ActiveWindowKeeper keeper;
    QMessageBox box(QMessageBox::Critical, ToQString(ui::texts::ApplicationTitle), text, QMessageBox::Ok);
    PrepareBox(box);
    box.exec();
}

bool LoadQtTranslations() {
    // Every text of the program is Russian, whatever the user's locale; so
    // are the texts Qt draws for it (the fields' context menu, buttons).
    auto* translator = new QTranslator(qApp);
    if (!translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

}  // namespace trisym::qt
