// The application object: an exception that escapes an event handler is
// shown in the standard exception display and the program goes on.
#pragma once

#include <QApplication>

#include <exception>

namespace trisym::ui {

class TrisymApplication : public QApplication {
public:
    TrisymApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// The standard exception display: a stop icon, one OK button, the
// application title as caption and the message, with a "." appended when
// its last character sorts above ".".
void ShowException(const std::exception& error);

// The message as the display shows it.
QString ExceptionDisplayText(const QString& message);

}  // namespace trisym::ui
