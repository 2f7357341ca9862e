// The button panel.
#include "ui/qt/button_panel.h"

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

// A push button named by its caption, whose press action clicks it; not
// showing while its area is behind the other.
class AccessibleButtonPanel : public QAccessibleWidget {
public:
    explicit AccessibleButtonPanel(ButtonPanel* panel)
        : QAccessibleWidget(panel, QtRoleOf(ui::AccessibleRole::PushButton)) {}

    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return panel()->caption();
        }
        return QAccessibleWidget::text(kind);
    }

    [[nodiscard]] QAccessible::State state() const override {
        // WithCover can only add the invisible flag, never clear it, so a panel Qt already reports
        // as hidden stays so.
        QAccessible::State state = WithCover(QAccessibleWidget::state(), *panel());
        // Taken from isDown(), the same flag paintEvent draws from, so the reported state and the
        // drawn one agree.
        state.pressed = panel()->isDown();
        return state;
    }

    // The list is fixed, so the press action is named even while the panel is disabled; doAction
    // is where that is checked.
    [[nodiscard]] QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& actionName) override {
        if (actionName == pressAction() && panel()->isEnabled()) {
            // animateClick() returns at once and the click follows from a timer, so a slot that
            // opens a modal window does not hold up the assistive client's call.
            panel()->animateClick();
        }
    }

    [[nodiscard]] QStringList keyBindingsForAction(const QString& /*actionName*/) const override { return {}; }

private:
    // The downcast holds because the constructor accepts nothing but a ButtonPanel.
    [[nodiscard]] ButtonPanel* panel() const { return static_cast<ButtonPanel*>(widget()); }
};

}  // namespace

ButtonPanel::ButtonPanel(const ui::ControlDescription& control, QWidget* parent)
    : ButtonPanel(ToQString(control.caption), ToQColor(control.background), ToQColor(control.foreground),
                  ToQSize(ui::CaptionRoom(control)), parent) {}

ButtonPanel::ButtonPanel(const QString& caption, const QColor& background, const QColor& foreground,
                         QWidget* parent)
    : ButtonPanel(caption, background, foreground, std::nullopt, parent) {}

ButtonPanel::ButtonPanel(const QString& caption, const QColor& background, const QColor& foreground,
                         std::optional<QSize> room, QWidget* parent)
    : QAbstractButton(parent), caption_(room) {
    InstallAccessibleFactory<ButtonPanel, AccessibleButtonPanel>();
    setCursor(Qt::PointingHandCursor);
    // Neither Tab nor a mouse click moves the focus here, so it stays in the field the user was
    // typing in.
    setFocusPolicy(Qt::NoFocus);
    // A panel's colours, not a push button's.
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
    // paintEvent draws only the bevels and the caption; the background comes from this fill.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, foreground);
    setPalette(palette);
    // Comes last because it fits the caption, which needs caption_ to hold its room already.
    setCaption(caption);
}

void ButtonPanel::setCaption(const QString& caption) {
    setText(caption);
    caption_.Fit(font(), caption);
    update();
}

QRect ButtonPanel::captionRoom() const {
    constexpr int bevel = ui::ButtonBevelWidth;
    return rect().adjusted(bevel, bevel, -bevel, -bevel);
}

// A font set after construction, as BuildControls does, arrives here. The fit starts again from
// font(), not from the font chosen before, so repeated changes do not shrink the caption step by
// step.
void ButtonPanel::changeEvent(QEvent* event) {
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        caption_.Fit(font(), text());
    }
}

void ButtonPanel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const bool pressed = isDown();
    const QRect outer = rect().adjusted(0, 0, -1, -1);
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    // Both shades derive from the panel's own background, so the bevels follow its colour:
    // darker(170) divides the brightness by 1.7, taking 170 down to 100.
    const QColor light = palette().color(QPalette::Window).lighter(150);
    const QColor dark = palette().color(QPalette::Window).darker(170);
    // Lowered outer bevel: dark top-left, light bottom-right; the inner one
    // raised, the other way round.
    auto bevel = [&painter](const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
        painter.setPen(topLeft);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        // Drawn second, so the two corners shared with the first pair of lines, bottom left and
        // top right, end up in this colour.
        painter.setPen(bottomRight);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    };
    bevel(outer, dark, light);
    // While pressed, the inner bevel swaps its colours and matches the outer one, so the whole
    // panel looks sunken; the caption moves one pixel right and down with it.
    bevel(inner, pressed ? dark : light, pressed ? light : dark);
    painter.setFont(caption_.font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(captionRoom().translated(pressed ? 1 : 0, pressed ? 1 : 0), Qt::AlignCenter, text());
}

}  // namespace trisym::qt
