// The caption panel and its accessible interface.
#include "ui/qt/caption_panel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPainter>

#include <mutex>

#include "ui/qt/qt_conversions.h"
#include "ui/shared/text_fit.h"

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

CaptionPanel::CaptionPanel(const ui::ControlDescription& control, QWidget* parent)
    : QWidget(parent), text_(ToQString(control.caption)), caption_(ToQSize(ui::CaptionRoom(control))) {
    static std::once_flag factoryInstalled;
    std::call_once(factoryInstalled, [] { QAccessible::installFactory(AccessibleCaptionPanelFactory); });
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ToQColor(control.background));
    palette.setColor(QPalette::WindowText, ToQColor(control.foreground));
    setPalette(palette);
    caption_.Fit(font(), text_);
}

void CaptionPanel::setText(const QString& text) {
    text_ = text;
    caption_.Fit(font(), text_);
    update();
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void CaptionPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        caption_.Fit(font(), text_);
    }
}

void CaptionPanel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setFont(caption_.font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text_);
}

}  // namespace trisym::qt
