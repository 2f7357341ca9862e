// The explanation window, built from its description.
#include "trisym2.h"

#include <QEvent>
#include <QLabel>

#include "button_panel.h"
#include "form_builder.h"
#include "form_description.h"
#include "qt_conversions.h"
#include "texts.h"

namespace trisym::ui {

TForm2::TForm2(QWidget* parent) : QDialog(parent) {
    const FormDescription& form = ExplanationFormDescription();
    ApplyFormLook(this, form);
    const auto controls = BuildControls(form, this);
    Label1 = Control<QLabel>(controls, "Label1");
    connect(Control<ButtonPanel>(controls, "Panel2"), &ButtonPanel::clicked, this, &TForm2::Panel2Click);
}

bool TForm2::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        FormActivate();
    }
    return QDialog::event(event);
}

void TForm2::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentreOnScreen(this);
}

void TForm2::FormActivate() {
    Label1->setText(ToQString(texts::ExplanationText));
    Label1->adjustSize();  // the label grows with its text
}

void TForm2::Panel2Click() {
    if (Form2) {
        Form2->close();
    }
}

}  // namespace trisym::ui
