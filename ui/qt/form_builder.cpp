// Building the windows from their descriptions.
#include "form_builder.h"

#include <QLabel>
#include <QLineEdit>
#include <QScreen>

#include "button_panel.h"
#include "caption_panel.h"
#include "input_limits.h"
#include "qt_conversions.h"
#include "window_fonts.h"

namespace trisym::ui {

void PaintBackground(QWidget* widget, Rgb colour) {
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ToQColor(colour));
    widget->setPalette(palette);
}

void ApplyFormLook(QWidget* window, const FormDescription& form) {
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
    const QRect frame = window->frameGeometry();
    window->move(screen->availableGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2));
}

namespace {

QWidget* Create(const ControlDescription& control, QWidget* parent) {
    const QString caption = ToQString(control.caption);
    switch (control.kind) {
        case ControlKind::Area: {
            auto* area = new QWidget(parent);
            PaintBackground(area, control.background);
            return area;
        }
        case ControlKind::Edit: {
            auto* edit = new QLineEdit(parent);
            edit->setMaxLength(FieldMaxLength);
            return edit;
        }
        case ControlKind::ButtonPanel:
            return new ButtonPanel(caption, ToQColor(control.background), ToQColor(control.foreground), parent);
        case ControlKind::PromptPanel:
            return new CaptionPanel(caption, ToQColor(control.background), ToQColor(control.foreground), parent);
        case ControlKind::Label: {
            auto* label = new QLabel(caption, parent);
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(false);
            return label;
        }
    }
    throw std::logic_error("unknown control kind");
}

}  // namespace

QHash<QString, QWidget*> BuildControls(const FormDescription& form, QWidget* client) {
    QHash<QString, QWidget*> controls;
    for (const ControlDescription& control : form.controls) {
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
    return controls;
}

}  // namespace trisym::ui
