// Answers the next modal window from a timer, the way a user would: records
// what it shows and then closes it (OK for a message box, a callback for
// anything else).
#pragma once

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

namespace trisym::test_support {

// How long a test waits for a box that a full field's Enter brings up: far
// more than that takes even under the sanitizers, so only a frozen window
// runs out of it.
inline constexpr int HangGuardMs = 60'000;

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QAbstractButton*>::size_type buttonCount = 0;
    bool hasOk = false;
    Qt::WindowModality modality = Qt::NonModal;
};

class ModalAnswerer {
public:
    // `whileOpen` runs with the modal window up, before it is closed; for a
    // window other than a message box it must close it itself.
    explicit ModalAnswerer(std::function<void(QWidget*)> whileOpen = {}) : whileOpen_(std::move(whileOpen)) {
        Poll();
    }

    [[nodiscard]] const std::optional<SeenBox>& box() const { return box_; }
    [[nodiscard]] bool answered() const { return answered_; }

private:
    void Poll() {
        QTimer::singleShot(10, &context_, [this] {
            // A box or dialog that came up without being modal is answered
            // too, so that a test sees it (and its modality) rather than hangs.
            QWidget* modal = QApplication::activeModalWidget();
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (modal == nullptr && window->isVisible() && qobject_cast<QDialog*>(window) != nullptr) {
                    modal = window;
                }
            }
            if (modal == nullptr) {
                if (++polls_ < 500) {
                    Poll();
                }
                return;
            }
            answered_ = true;
            auto* message = qobject_cast<QMessageBox*>(modal);
            if (message != nullptr) {
                box_ = SeenBox{message->windowTitle(),
                               message->text(),
                               message->icon(),
                               message->buttons().size(),
                               message->button(QMessageBox::Ok) != nullptr,
                               message->windowModality()};
            }
            if (whileOpen_) {
                whileOpen_(modal);
            }
            if (message != nullptr && message->isVisible()) {
                message->button(QMessageBox::Ok)->click();
            }
        });
    }

    QObject context_;  // cancels a pending poll when the answerer goes
    std::function<void(QWidget*)> whileOpen_;
    std::optional<SeenBox> box_;
    bool answered_ = false;
    int polls_ = 0;
};

}  // namespace trisym::test_support
