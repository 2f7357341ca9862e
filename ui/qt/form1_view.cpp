// Each step of a carry-out, taken with Qt.
#include "ui/qt/form1_view.h"

#include <QLineEdit>

#include <utility>

#include "ui/qt/caption_panel.h"
#include "ui/qt/form_builder.h"
#include "ui/qt/message_box.h"
#include "ui/qt/qt_conversions.h"
#include "ui/shared/accessible_role.h"
#include "ui/shared/control_names.h"
#include "ui/shared/conversion_bindings.h"

namespace trisym::qt {

Form1View::Form1View(QWidget* window, QHash<QString, QWidget*> controls)
    : window_(window), controls_(std::move(controls)) {}

QLineEdit* Form1View::Field(std::string_view name) const { return Control<QLineEdit>(controls_, name); }

std::string Form1View::FieldText(std::string_view field) const { return Field(field)->text().toStdString(); }

void Form1View::ShowMessage(const ui::Message& message) {
    qt::ShowMessage(window_, ToQString(message.text), ToQString(message.caption));
}

void Form1View::SetCaption(std::string_view panel, std::string_view text) {
    // The field tells its mode's last result when it is asked where it is
    // or gets the focus again; before the line is shown, which speaks it.
    if (const ui::ConversionBinding* binding = ui::BindingOfPanel(panel); binding != nullptr) {
        Field(binding->field)->setAccessibleDescription(ToQString(ui::FieldDescriptionFrom(text)));
    }
    Control<CaptionPanel>(controls_, panel)->setText(ToQString(text));
}

void Form1View::ClearField(std::string_view field) { Field(field)->clear(); }

void Form1View::FocusField(std::string_view field) { Field(field)->setFocus(); }

void Form1View::CopyThroughEdit1(std::string_view text) {
    QLineEdit* edit1 = Field(ui::names::ClipboardCarrier);
    edit1->setText(ToQString(text));
    edit1->selectAll();
    edit1->copy();
    // Left selected, the hidden field would be read out as if it had the
    // focus.
    edit1->deselect();
}

}  // namespace trisym::qt
