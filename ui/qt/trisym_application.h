// The application object: an exception that escapes an event handler all
// the same (each command handler catches its own) is shown in the standard
// exception display and the program goes on.
#pragma once

#include <QApplication>

namespace trisym::qt {

class TrisymApplication : public QApplication {
public:
    TrisymApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// The standard exception display: a stop icon, one OK button, the
// application title as caption and the text (see ExceptionDisplayText).
void ShowExceptionText(const QString& text);

// Installs Qt's own Russian translations (Debian's qt6-translations-l10n);
// false where the machine has none. Called by the application object.
bool LoadQtTranslations();

}  // namespace trisym::qt
