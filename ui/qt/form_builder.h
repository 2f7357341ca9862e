// Builds a window's controls from its form description: one widget per
// control, named after it, placed, coloured and given its font and caption.
#pragma once

#include <QHash>
#include <QString>
#include <QWidget>

#include <stdexcept>
#include <string>
#include <string_view>

#include "ui/qt/qt_conversions.h"
#include "ui/shared/form_description.h"

namespace trisym::qt {

// Fills the window's background with a flat colour.
void PaintBackground(QWidget* widget, ui::Rgb colour);

// Sets the window's title, font, background and size.
void ApplyFormLook(QWidget* window, const ui::FormDescription& form);

// Creates every control of `form` under `client` in creation order (so later
// ones lie in front); returns them by name.
QHash<QString, QWidget*> BuildControls(const ui::FormDescription& form, QWidget* client);

// The control of that name, of that type; throws if the form has none.
template <typename T>
T* Control(const QHash<QString, QWidget*>& controls, std::string_view name) {
    auto* widget = qobject_cast<T*>(controls.value(ToQString(name)));
    if (widget == nullptr) {
        throw std::logic_error("the form has no control " + std::string(name));
    }
    return widget;
}

}  // namespace trisym::qt
