// Brings back the window that was active when a modal window opened, once
// it has closed: not every window system (or the lack of a window manager)
// does that by itself, and the focus lives in the active window.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace trisym::qt {

class ActiveWindowKeeper {
public:
    ActiveWindowKeeper() : window_(QApplication::activeWindow()) {}
    ~ActiveWindowKeeper() {
        if (window_ && window_->isVisible()) {
            window_->activateWindow();
        }
    }
    ActiveWindowKeeper(const ActiveWindowKeeper&) = delete;
    ActiveWindowKeeper& operator=(const ActiveWindowKeeper&) = delete;

private:
    QPointer<QWidget> window_;
};

}  // namespace trisym::qt
