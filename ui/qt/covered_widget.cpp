// Covered controls, and telling assistive technology when that changes.
#include "ui/qt/covered_widget.h"

#include <QAccessible>
#include <QWidget>

#include "ui/qt/button_panel.h"
#include "ui/qt/caption_panel.h"
#include "ui/qt/main_form.h"

namespace trisym::qt {

bool IsCovered(const QWidget& widget) {
    const auto* form = qobject_cast<const TForm1*>(widget.window());
    return form != nullptr && form->LiesBehind(widget.objectName());
}

QAccessible::State WithCover(QAccessible::State state, const QWidget& widget) {
    state.invisible = state.invisible || IsCovered(widget);
    return state;
}

void AnnounceCoverChange(QWidget& area) {
    // A screen reader keeps what it was told of each object, and Qt tells
    // it only that one is shown or hidden, not that it is visible again
    // (the state a covered object loses with the other). So the area, its
    // prompt line and its buttons come back as new objects, which the
    // reader asks about afresh. Without one listening there is no one to
    // tell.
    if (!QAccessible::isActive()) {
        return;
    }
    QList<QWidget*> controls{&area};
    for (auto* line : area.findChildren<CaptionPanel*>()) {
        controls.append(line);
    }
    for (auto* button : area.findChildren<ButtonPanel*>()) {
        controls.append(button);
    }
    for (QWidget* control : controls) {
        QAccessibleEvent gone(control, QAccessible::ObjectDestroyed);
        QAccessible::updateAccessibility(&gone);
        if (QAccessibleInterface* known = QAccessible::queryAccessibleInterface(control)) {
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
        }
    }
    for (QWidget* control : controls) {
        QAccessibleEvent created(control, QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&created);
    }
}

}  // namespace trisym::qt
