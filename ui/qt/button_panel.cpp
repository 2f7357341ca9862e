// The button panel.
#include "ui/qt/button_panel.h"

#include <QPainter>

#include "ui/qt/text_extent.h"

namespace trisym::qt {

namespace {

constexpr int BevelWidth = 2;  // the outer and the inner bevel, one pixel each

}  // namespace

ButtonPanel::ButtonPanel(const QString& caption, const QColor& background, const QColor& foreground,
                         QWidget* parent)
    : QAbstractButton(parent) {
    setText(caption);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    // A panel's colours, not a push button's.
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, foreground);
    setPalette(palette);
}

QRect ButtonPanel::captionRoom() const {
    return rect().adjusted(BevelWidth, BevelWidth, -BevelWidth, -BevelWidth);
}

QFont ButtonPanel::shownFont() const { return FittingFont(font(), text(), captionRoom().size()); }

void ButtonPanel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const bool pressed = isDown();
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
    bevel(inner, pressed ? dark : light, pressed ? light : dark);
    painter.setFont(shownFont());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(captionRoom().translated(pressed ? 1 : 0, pressed ? 1 : 0), Qt::AlignCenter, text());
}

}  // namespace trisym::qt
