// The caption panel and its accessible interface.
#include "ui/qt/caption_panel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPainter>

#include <mutex>

#include "ui/qt/text_extent.h"

namespace trisym::qt {

namespace {

// Static text whose name is the line shown, whatever it is now.
class AccessibleCaptionPanel : public QAccessibleWidget {
public:
    explicit AccessibleCaptionPanel(CaptionPanel* panel) : QAccessibleWidget(panel, QAccessible::StaticText) {}

    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return static_cast<const CaptionPanel*>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* AccessibleCaptionPanelFactory(const QString& className, QObject* object) {
    auto* panel = qobject_cast<CaptionPanel*>(object);
    if (panel != nullptr && className == QLatin1String(CaptionPanel::staticMetaObject.className())) {
        return new AccessibleCaptionPanel(panel);
    }
    return nullptr;
}

}  // namespace

CaptionPanel::CaptionPanel(const QString& text, const QColor& background, const QColor& foreground,
                           QWidget* parent)
    : QWidget(parent), text_(text) {
    static std::once_flag factoryInstalled;
    std::call_once(factoryInstalled, [] { QAccessible::installFactory(AccessibleCaptionPanelFactory); });
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, foreground);
    setPalette(palette);
    FitText();
}

void CaptionPanel::setText(const QString& text) {
    text_ = text;
    FitText();
    update();
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

// A text that reaches the panel's last column would look cut off.
void CaptionPanel::FitText() { shownFont_ = FittingFont(font(), text_, size() - QSize(1, 0)); }

void CaptionPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitText();
}

void CaptionPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        FitText();
    }
}

void CaptionPanel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setFont(shownFont_);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text_);
}

}  // namespace trisym::qt
