// Each step of a carry-out, taken with Qt.
#include "ui/qt/main_form_view.h"

#include <QLineEdit>

#include <utility>

#include "ui/qt/caption_panel.h"
#include "ui/qt/covered_widget.h"
#include "ui/qt/form_builder.h"
#include "ui/qt/message_box.h"
#include "ui/qt/qt_conversions.h"
#include "ui/shared/accessible_role.h"
#include "ui/shared/control_names.h"
#include "ui/shared/conversion_bindings.h"
#include "ui/shared/form_description.h"

namespace trisym::qt {

QtMainFormView::QtMainFormView(QWidget* window, QHash<QString, QWidget*> controls)
    : window_(window), controls_(std::move(controls)) {}

QLineEdit* QtMainFormView::Field(std::string_view name) const { return Control<QLineEdit>(controls_, name); }

std::string QtMainFormView::FieldText(std::string_view field) const { return Field(field)->text().toStdString(); }

void QtMainFormView::ShowMessage(const ui::Message& message) {
    qt::ShowMessage(window_, ToQString(message.text), ToQString(message.caption));
}

void QtMainFormView::SetCaption(std::string_view panel, std::string_view text) {
    // The field tells its mode's last result when it is asked where it is
    // or gets the focus again; before the line is shown, which speaks it.
    if (const ui::ConversionBinding* binding = ui::BindingOfPanel(panel); binding != nullptr) {
        Field(binding->field)->setAccessibleDescription(ToQString(ui::FieldDescriptionFrom(text)));
    }
    Control<CaptionPanel>(controls_, panel)->setText(ToQString(text));
}

void QtMainFormView::ClearField(std::string_view field) { Field(field)->clear(); }

void QtMainFormView::FocusField(std::string_view field) { Field(field)->setFocus(); }

void QtMainFormView::CopyToClipboard(std::string_view text) {
    QLineEdit* edit1 = Field(ui::names::ClipboardCarrier);
    edit1->setText(ToQString(text));
    edit1->selectAll();
    edit1->copy();
    // Left selected, the hidden field would be read out as if it had the
    // focus.
    edit1->deselect();
}

void QtMainFormView::SendToBack(std::string_view area) {
    Control<QWidget>(controls_, area)->lower();
    for (const ui::ControlDescription& control : ui::MainFormDescription().controls) {
        if (control.kind == ui::ControlKind::Area) {
            AnnounceCoverChange(*Control<QWidget>(controls_, control.name));
        }
    }
}

}  // namespace trisym::qt
