// Where a window goes on its screen, and keeping it there until its frame
// has come.
#include "ui/qt/window_placement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

#include "ui/qt/window_frame.h"

namespace trisym::qt {

void CentreOnScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (screen == nullptr) {
        return;
    }
    const QMargins frame = FrameOf(window);
    const QRect available = screen->availableGeometry();
    // A window whose frame would not fit the screen's free area is made as
    // large as that area, no larger, so its title bar and edges are seen.
    const QSize client = window->size().boundedTo(available.size().shrunkBy(frame));
    const QSize outer = client.grownBy(frame);
    const QPoint frameTopLeft =
        available.topLeft() + QPoint(std::max(0, (available.width() - outer.width()) / 2),
                                     std::max(0, (available.height() - outer.height()) / 2));
    // setGeometry places the client area, whatever Qt thinks of the frame.
    window->setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), client));
}

namespace {

// The frame is known only once the window manager has framed the window,
// after it is shown. Centres on showing and once more when a frame has
// come, so the frame, not the client area, ends up centred; after that the
// window stays where the user puts it.
class FrameCentring : public QObject {
public:
    explicit FrameCentring(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_ || settled_) {
            return false;
        }
        // Qt tells no event when the frame comes; it is known by the first
        // paint, which follows the window manager's mapping of the frame.
        const auto type = event->type();
        const bool shown = type == QEvent::Show && !shownOnce_;
        const bool framed = shownOnce_ &&
                            (type == QEvent::Paint || type == QEvent::Move || type == QEvent::Resize ||
                             type == QEvent::WindowActivate) &&
                            FrameOf(window_) != centredWith_;
        if (shown || framed) {
            shownOnce_ = true;
            centredWith_ = FrameOf(window_);
            settled_ = !centredWith_.isNull() || window_->windowState() != Qt::WindowNoState;
            if (window_->windowState() == Qt::WindowNoState) {
                CentreOnScreen(window_);
            }
        }
        // Without a window manager no frame ever comes: stop asking.
        if (type == QEvent::Paint && ++paints_ >= FramingPaints) {
            settled_ = true;
        }
        return false;
    }

private:
    static constexpr int FramingPaints = 3;

    QWidget* window_;
    int paints_ = 0;
    bool shownOnce_ = false;
    bool settled_ = false;
    QMargins centredWith_;
};

}  // namespace

void KeepCentredByFrame(QWidget* window) { new FrameCentring(window); }

}  // namespace trisym::qt
