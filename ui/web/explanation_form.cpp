// The explanation window.
#include "ui/web/explanation_form.h"

#include <stdexcept>

#include "ui/shared/control_names.h"
#include "ui/shared/form_description.h"
#include "ui/shared/text_fit.h"
#include "ui/shared/texts.h"
#include "ui/web/dom.h"
#include "ui/web/form_builder.h"

namespace trisym::web {

TForm2::TForm2() { BuildForm(ui::ExplanationFormDescription(), true); }

TForm2::~TForm2() {
    if (!closed_) {
        CloseModalForm(ui::names::ExplanationForm);
    }
}

void TForm2::ShowModal() {
    ShowModalForm(ui::names::ExplanationForm);
    FormActivate();  // showing it modal activates it, once per opening
}

void TForm2::FormActivate() {
    const ui::FormDescription& form = ui::ExplanationFormDescription();
    const ui::ControlDescription* label = ui::FindControl(form, ui::names::ExplanationLabel);
    if (label == nullptr) {
        throw std::logic_error("the explanation window has no label");
    }
    // Its eleven lines keep their breaks; a face wider than the intended one
    // is drawn smaller, chosen once for the whole text.
    SetFittedCaption(form, *label, ui::ExplanationLabelRoom(form), ui::texts::ExplanationText);
}

void TForm2::Panel2Click() {
    CloseModalForm(ui::names::ExplanationForm);
    closed_ = true;
}

}  // namespace trisym::web
