// Alt and F10 to the menu bar.
#include "ui/qt/menu_bar_keys.h"

#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>

namespace trisym::qt {

MenuBarKeys::MenuBarKeys(QMainWindow* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
}

bool MenuBarKeys::MenuBarActive() const {
    const QMenuBar* bar = window_->menuBar();
    return bar->activeAction() != nullptr || bar->hasFocus();
}

void MenuBarKeys::OpenMenuBar() {
    QObject* bar = window_->menuBar();
    // An Alt press carries the modifiers from before it (none); Qt reports
    // them as after it (Alt).
    QKeyEvent pressed(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    bar->eventFilter(window_, &pressed);
    QKeyEvent released(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    bar->eventFilter(window_, &released);
}

bool MenuBarKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_) {
        return false;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const bool aloneAlt =
            (key.key() == Qt::Key_Alt || key.key() == Qt::Key_Meta) && key.modifiers() == Qt::AltModifier;
        return aloneAlt && MenuBarActive();
    }
    // A key no field took comes up to the window.
    if (event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.key() == Qt::Key_F10 && key.modifiers() == Qt::NoModifier && !MenuBarActive()) {
            OpenMenuBar();
            return true;
        }
    }
    return false;
}

}  // namespace trisym::qt
