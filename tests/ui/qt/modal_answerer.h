// Answers the next modal window from a timer, the way a user would: records
// what it shows and then closes it (OK for a message box, a callback for
// anything else). BoxRecorder answers every message box in the same way.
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
#include <vector>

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

inline SeenBox SeenBoxOf(const QMessageBox& box) {
    SeenBox seen;
    seen.title = box.windowTitle();
    seen.text = box.text();
    seen.icon = box.icon();
    seen.buttonCount = box.buttons().size();
    seen.hasOk = box.button(QMessageBox::Ok) != nullptr;
    seen.modality = box.windowModality();
    return seen;
}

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
                box_ = SeenBoxOf(*message);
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

// Answers, with OK, every message box that comes up while it lives, and
// notes what each one showed: a request that brings up two boxes, or none,
// shows as such rather than hanging the test.
class BoxRecorder {
public:
    BoxRecorder() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (message != nullptr && message->isVisible() && message != answering_) {
                answering_ = message;
                boxes_.push_back(SeenBoxOf(*message));
                if (QAbstractButton* ok = message->button(QMessageBox::Ok)) {
                    ok->click();
                } else {
                    message->reject();
                }
            }
        });
        timer_.start(10);
    }

    [[nodiscard]] const std::vector<SeenBox>& boxes() const { return boxes_; }

private:
    QTimer timer_;
    QPointer<QMessageBox> answering_;  // clicked, not yet gone
    std::vector<SeenBox> boxes_;
};

}  // namespace trisym::test_support
