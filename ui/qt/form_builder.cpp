// Building the windows from their descriptions.
#include "ui/qt/form_builder.h"

#include <QLineEdit>

#include "ui/qt/button_panel.h"
#include "ui/qt/caption_panel.h"
#include "ui/qt/input_area.h"
#include "ui/qt/input_field.h"
#include "ui/qt/qt_conversions.h"
#include "ui/qt/text_label.h"
#include "ui/qt/window_fonts.h"
#include "ui/shared/accessible_role.h"
#include "ui/shared/input_limits.h"

namespace trisym::qt {

void PaintBackground(QWidget* widget, ui::Rgb colour) {
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ToQColor(colour));
    widget->setPalette(palette);
}

// The font set on the window is the one its controls inherit when their own description names no
// face.
void ApplyFormLook(QWidget* window, const ui::FormDescription& form) {
    window->setObjectName(ToQString(form.name));
    window->setWindowTitle(ToQString(form.caption));
    window->setFont(FontOf(form.font));
    PaintBackground(window, form.background);
    // The outer size on a classic 96-dpi desktop is the client size plus
    // its frame; Qt sizes the client.
    window->resize(form.client.width, form.client.height);
}

namespace {

QWidget* Create(const ui::ControlDescription& control, QWidget* parent) {
    switch (control.kind) {
        case ui::ControlKind::Area: {
            auto* area = new InputArea(parent);
            PaintBackground(area, control.background);
            return area;
        }
        case ui::ControlKind::Edit: {
            auto* edit = new InputField(parent);
            // QLineEdit cuts text set by code to this length too, not just what is typed or
            // pasted.
            edit->setMaxLength(ui::FieldMaxLength);
            return edit;
        }
        case ui::ControlKind::ButtonPanel:
            return new ButtonPanel(control, parent);
        case ui::ControlKind::PromptPanel:
            return new CaptionPanel(control, parent);
        case ui::ControlKind::Label:
            return new TextLabel(ToQString(control.caption), parent);
    }
    // Reached only by a value outside the enumeration, since each case returns.
    throw std::logic_error("unknown control kind");
}

}  // namespace

// Returns the widgets keyed by object name. The pointers are borrowed: each widget belongs to its
// Qt parent, and so in the end to `client`.
QHash<QString, QWidget*> BuildControls(const ui::FormDescription& form, QWidget* client) {
    QHash<QString, QWidget*> controls;
    for (const ui::ControlDescription& control : form.controls) {
        // An empty parent name means the window itself. Any other is looked up among the controls
        // already made, so an area must be listed before what lies in it: a button listed ahead of
        // its area finds null and throws.
        QWidget* parent = control.parent.empty() ? client : controls.value(ToQString(control.parent));
        if (parent == nullptr) {
            throw std::logic_error("a control comes before its parent");
        }
        QWidget* widget = Create(control, parent);
        // The name is also the map key and what IsCovered passes to the main form, so it must be
        // unique within a form; a repeated one would replace the earlier entry.
        widget->setObjectName(ToQString(control.name));
        widget->move(control.bounds.left, control.bounds.top);
        // With both sizes zero the widget keeps its own size. One positive size is enough to apply
        // both, so 0 by 20 gives a width of 0.
        if (control.bounds.width > 0 || control.bounds.height > 0) {
            widget->resize(control.bounds.width, control.bounds.height);
        }
        // A panel has already fitted its caption in its constructor; this font change makes it fit
        // again through changeEvent.
        if (!control.font.face.empty()) {
            widget->setFont(FontOf(control.font));
        }
        // An explicit hide lasts when the window is shown later, whereas a control marked visible
        // appears together with its parent.
        widget->setVisible(control.visible);
        controls.insert(widget->objectName(), widget);
    }
    // A field is labelled by the prompt of its area, as a screen reader
    // tells it.
    for (const ui::ControlDescription& control : form.controls) {
        if (ui::RoleOf(control) == ui::AccessibleRole::EditField) {
            // The lookup cannot give null here, as the first loop has entered every control of the
            // form.
            controls.value(ToQString(control.name))->setAccessibleName(ToQString(ui::AccessibleNameOf(control)));
        }
    }
    return controls;
}

}  // namespace trisym::qt
