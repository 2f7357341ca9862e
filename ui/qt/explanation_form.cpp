// The explanation window, built from its description.
#include "ui/qt/explanation_form.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>

#include "ui/qt/button_panel.h"
#include "ui/qt/form_builder.h"
#include "ui/qt/qt_conversions.h"
#include "ui/qt/window_placement.h"
#include "ui/shared/control_names.h"
#include "ui/shared/form_description.h"
#include "ui/shared/text_fit.h"
#include "ui/shared/texts.h"

namespace trisym::qt {

TForm2::TForm2(QWidget* parent) : QDialog(parent) {
    const ui::FormDescription& form = ui::ExplanationFormDescription();
    ApplyFormLook(this, form);
    // Modal, as the system's dialogs are: a title bar with its menu, the
    // maximise and close buttons and no minimise button, so it cannot be put
    // away while the main window waits for it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    KeepCentredByFrame(this);
    const auto controls = BuildControls(form, this);
    Label1 = Control<QLabel>(controls, ui::names::ExplanationLabel);
    labelFont_ = Label1->font();
    labelCaption_ = FittedCaption(ToQSize(ui::ExplanationLabelRoom(form)));
    auto* close = Control<ButtonPanel>(controls, ui::names::CloseExplanationButton);
    connect(close, &ButtonPanel::clicked, this, &TForm2::Panel2Click);
}

bool TForm2::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        FormActivate();
    }
    return QDialog::event(event);
}

void TForm2::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();  // taken, so it goes no further, and dropped
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm2::FormActivate() {
    const QString text = ToQString(ui::texts::ExplanationText);
    // Its eleven lines keep their breaks; a face wider than the intended one
    // is drawn smaller, chosen once for the whole text.
    labelCaption_.Fit(labelFont_, text);
    Label1->setFont(labelCaption_.font());
    Label1->setText(text);
    Label1->adjustSize();  // the label grows with its text
}

void TForm2::Panel2Click() { close(); }

}  // namespace trisym::qt
