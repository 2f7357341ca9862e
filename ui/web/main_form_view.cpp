// Each step of a carry-out, taken on the page.
#include "ui/web/main_form_view.h"

#include <stdexcept>

#include "ui/shared/accessible_role.h"
#include "ui/shared/control_names.h"
#include "ui/shared/conversion_bindings.h"
#include "ui/shared/form_description.h"
#include "ui/shared/text_fit.h"
#include "ui/web/dom.h"
#include "ui/web/form_builder.h"

namespace trisym::web {

std::string WebMainFormView::FieldText(std::string_view field) const {
    return FieldValue(ui::names::MainForm, field);
}

void WebMainFormView::ShowMessage(const ui::Message& message) {
    ShowMessageBox(message.caption, message.text, false);
}

void WebMainFormView::SetCaption(std::string_view panel, std::string_view text) {
    const ui::FormDescription& form = ui::MainFormDescription();
    const ui::ControlDescription* control = ui::FindControl(form, panel);
    if (control == nullptr) {
        throw std::logic_error("the main form has no such panel");
    }
    SetFittedCaption(form, *control, ui::CaptionRoom(*control), text);
    // The field of this line is described by it while it shows a result,
    // so that a screen reader tells the result with the field; not while
    // it shows a prompt, which is already the field's name.
    if (const ui::ConversionBinding* binding = ui::BindingOfPanel(panel); binding != nullptr) {
        SetDescribedBy(form.name, binding->field, ui::FieldDescriptionFrom(text).empty() ? "" : control->name);
    }
}

void WebMainFormView::ClearField(std::string_view field) { SetFieldValue(ui::names::MainForm, field, ""); }

void WebMainFormView::FocusField(std::string_view field) { FocusControl(ui::names::MainForm, field); }

void WebMainFormView::CopyToClipboard(std::string_view text) {
    CopyThroughField(ui::names::MainForm, ui::names::ClipboardCarrier, text);
}

void WebMainFormView::SendToBack(std::string_view area) { web::SendToBack(ui::names::MainForm, area); }

}  // namespace trisym::web
