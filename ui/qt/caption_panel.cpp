// The caption panel.
#include "caption_panel.h"

#include <QFontMetrics>
#include <QPainter>

namespace trisym::ui {

CaptionPanel::CaptionPanel(const QString& text, const QColor& background, const QColor& foreground,
                           QWidget* parent)
    : QWidget(parent), text_(text) {
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, foreground);
    setPalette(palette);
    setAccessibleName(text);
}

void CaptionPanel::setText(const QString& text) {
    text_ = text;
    setAccessibleName(text);
    update();
}

void CaptionPanel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    QFont shown = font();
    while (shown.pixelSize() > 8 && QFontMetrics(shown).horizontalAdvance(text_) > width()) {
        shown.setPixelSize(shown.pixelSize() - 1);
    }
    painter.setFont(shown);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text_);
}

}  // namespace trisym::ui
