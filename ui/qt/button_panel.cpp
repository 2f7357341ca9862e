// The button panel.
#include "button_panel.h"

#include <QMouseEvent>
#include <QPainter>


namespace trisym::ui {

ButtonPanel::ButtonPanel(const QString& caption, const QColor& background, const QColor& foreground,
                         QWidget* parent)
    : QWidget(parent), caption_(caption) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, foreground);
    setPalette(palette);
    setAccessibleName(caption);
}

void ButtonPanel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QRect outer = rect().adjusted(0, 0, -1, -1);
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    const QColor light = palette().color(QPalette::Window).lighter(150);
    const QColor dark = palette().color(QPalette::Window).darker(170);
    // Lowered outer bevel: dark top-left, light bottom-right; the inner one
    // raised, the other way round.
    auto bevel = [&painter](const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
        painter.setPen(topLeft);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    };
    bevel(outer, dark, light);
    bevel(inner, pressed_ ? dark : light, pressed_ ? light : dark);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect().translated(pressed_ ? 1 : 0, pressed_ ? 1 : 0), Qt::AlignCenter, caption_);
}

void ButtonPanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        update();
    }
}

void ButtonPanel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) {
        return;
    }
    pressed_ = false;
    update();
    if (rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

}  // namespace trisym::ui
