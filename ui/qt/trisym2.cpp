// The explanation window, built from its description.
#include "ui/qt/trisym2.h"

#include <QEvent>
#include <QLabel>

#include "ui/qt/button_panel.h"
#include "ui/qt/form_builder.h"
#include "ui/qt/qt_conversions.h"
#include "ui/qt/text_extent.h"
#include "ui/shared/form_description.h"
#include "ui/shared/text_fit.h"
#include "ui/shared/texts.h"

namespace trisym::qt {

TForm2::TForm2(QWidget* parent) : QDialog(parent) {
    const ui::FormDescription& form = ui::ExplanationFormDescription();
    ApplyFormLook(this, form);
    KeepCentredByFrame(this);
    const auto controls = BuildControls(form, this);
    Label1 = Control<QLabel>(controls, "Label1");
    labelFont_ = Label1->font();
    auto* close = Control<ButtonPanel>(controls, "Panel2");
    connect(close, &ButtonPanel::clicked, this, &TForm2::Panel2Click);
    const ui::Size room = ui::ExplanationLabelRoom(form);
    labelRoom_ = QSize(room.width, room.height);
}

bool TForm2::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        FormActivate();
    }
    return QDialog::event(event);
}

void TForm2::FormActivate() {
    const QString text = ToQString(ui::texts::ExplanationText);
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

}  // namespace trisym::qt
