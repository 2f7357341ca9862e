// The application object and the standard exception display.
#include "trisym_application.h"

#include <QMessageBox>

#include <stdexcept>

#include "texts.h"

namespace trisym::ui {

TrisymApplication::TrisymApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // The title is the application name; no display name is set, since Qt
    // on X11 would append it to every window's caption.
    setApplicationName(texts::ApplicationTitle);
    setApplicationVersion(QStringLiteral(TRISYM_VERSION));
}

bool TrisymApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        ShowException(std::runtime_error("Unknown error"));
    }
    return false;
}

QString ExceptionDisplayText(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) {
        return message + QLatin1Char('.');
    }
    return message;
}

void ShowException(const std::exception& error) {
    QMessageBox box(QMessageBox::Critical, texts::ApplicationTitle,
                    ExceptionDisplayText(QString::fromLocal8Bit(error.what())), QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace trisym::ui
