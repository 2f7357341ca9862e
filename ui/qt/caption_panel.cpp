// The caption panel and its accessible interface.
#include "ui/qt/caption_panel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPainter>

#include "ui/qt/accessible_factory.h"
#include "ui/qt/accessible_roles.h"
#include "ui/qt/covered_widget.h"
#include "ui/qt/qt_conversions.h"
#include "ui/shared/text_fit.h"

namespace trisym::qt {

namespace {

// A line whose name is the text shown, whatever it is now; not showing
// while its area is behind the other.
class AccessibleCaptionPanel : public QAccessibleWidget {
public:
    explicit AccessibleCaptionPanel(CaptionPanel* panel) : QAccessibleWidget(panel, panel->accessibleRole()) {}

    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return static_cast<const CaptionPanel*>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }

    [[nodiscard]] QAccessible::State state() const override {
        return WithCover(QAccessibleWidget::state(), *widget());
    }
};

}  // namespace

CaptionPanel::CaptionPanel(const ui::ControlDescription& control, QWidget* parent)
    : QWidget(parent),
      text_(ToQString(control.caption)),
      caption_(ToQSize(ui::CaptionRoom(control))),
      role_(QtRoleOf(ui::RoleOf(control))) {
    InstallAccessibleFactory<CaptionPanel, AccessibleCaptionPanel>();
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
    // The line is shown anew with each text, which a screen reader speaks
    // once.
    if (isVisible()) {
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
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
