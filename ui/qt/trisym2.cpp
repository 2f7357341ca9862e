// The explanation window, built from its description.
#include "trisym2.h"

#include <QEvent>
#include <QLabel>

#include "button_panel.h"
#include "form_builder.h"
#include "form_description.h"
#include "qt_conversions.h"
#include "text_extent.h"
#include "text_fit.h"
#include "texts.h"

namespace trisym::ui {

TForm2::TForm2(QWidget* parent) : QDialog(parent) {
    const FormDescription& form = ExplanationFormDescription();
    ApplyFormLook(this, form);
    KeepCentredByFrame(this);
    const auto controls = BuildControls(form, this);
    Label1 = Control<QLabel>(controls, "Label1");
    labelFont_ = Label1->font();
    auto* close = Control<ButtonPanel>(controls, "Panel2");
    connect(close, &ButtonPanel::clicked, this, &TForm2::Panel2Click);
    const Size room = ExplanationLabelRoom(form);
    labelRoom_ = QSize(room.width, room.height);
}

bool TForm2::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        FormActivate();
    }
    return QDialog::event(event);
}

void TForm2::FormActivate() {
    const QString text = ToQString(texts::ExplanationText);
    // Its eleven lines keep their breaks; a face wider than the intended one
    // is drawn smaller, chosen once for the whole text.
    Label1->setFont(FittingFont(labelFont_, text, labelRoom_));
    Label1->setText(text);
    Label1->adjustSize();  // the label grows with its text
}

void TForm2::Panel2Click() {
    if (Form2) {
        Form2->close();
    }
}

}  // namespace trisym::ui
