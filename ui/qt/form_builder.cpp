// Building the windows from their descriptions.
#include "ui/qt/form_builder.h"

#include <QEvent>
#include <QLineEdit>
#include <QScreen>

#include <algorithm>

#include "ui/qt/button_panel.h"
#include "ui/qt/caption_panel.h"
#include "ui/qt/input_area.h"
#include "ui/qt/input_field.h"
#include "ui/qt/qt_conversions.h"
#include "ui/qt/text_label.h"
#include "ui/qt/window_fonts.h"
#include "ui/qt/window_frame.h"
#include "ui/shared/accessible_role.h"
#include "ui/shared/input_limits.h"

namespace trisym::qt {

void PaintBackground(QWidget* widget, ui::Rgb colour) {
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ToQColor(colour));
    widget->setPalette(palette);
}

void ApplyFormLook(QWidget* window, const ui::FormDescription& form) {
    window->setObjectName(ToQString(form.name));
    window->setWindowTitle(ToQString(form.caption));
    window->setFont(FontOf(form.font));
    PaintBackground(window, form.background);
    // The outer size on a classic 96-dpi desktop is the client size plus
    // its frame; Qt sizes the client.
    window->resize(form.client.width, form.client.height);
}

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

namespace {

QWidget* Create(const ui::ControlDescription& control, QWidget* parent) {
    switch (control.kind) {
        case ui::ControlKind::Area: {
            auto* area = new InputArea(parent);
            PaintBackground(area, control.background);
            return area;
        }
        case ui::ControlKind::Edit: {
            auto* edit = new InputField(parent);
            edit->setMaxLength(ui::FieldMaxLength);
            return edit;
        }
        case ui::ControlKind::ButtonPanel:
            return new ButtonPanel(control, parent);
        case ui::ControlKind::PromptPanel:
            return new CaptionPanel(control, parent);
        case ui::ControlKind::Label:
            return new TextLabel(ToQString(control.caption), parent);
    }
    throw std::logic_error("unknown control kind");
}

}  // namespace

QHash<QString, QWidget*> BuildControls(const ui::FormDescription& form, QWidget* client) {
    QHash<QString, QWidget*> controls;
    for (const ui::ControlDescription& control : form.controls) {
        QWidget* parent = control.parent.empty() ? client : controls.value(ToQString(control.parent));
        if (parent == nullptr) {
            throw std::logic_error("a control comes before its parent");
        }
        QWidget* widget = Create(control, parent);
        widget->setObjectName(ToQString(control.name));
        widget->move(control.bounds.left, control.bounds.top);
        if (control.bounds.width > 0 || control.bounds.height > 0) {
            widget->resize(control.bounds.width, control.bounds.height);
        }
        if (!control.font.face.empty()) {
            widget->setFont(FontOf(control.font));
        }
        widget->setVisible(control.visible);
        controls.insert(widget->objectName(), widget);
    }
    // A field is labelled by the prompt of its area, as a screen reader
    // tells it.
    for (const ui::ControlDescription& control : form.controls) {
        if (ui::RoleOf(control) == ui::AccessibleRole::EditField) {
            controls.value(ToQString(control.name))->setAccessibleName(ToQString(ui::AccessibleNameOf(control)));
        }
    }
    return controls;
}

}  // namespace trisym::qt
