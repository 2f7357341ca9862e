// The explanation window.
#include "trisym2.h"

#include <QEvent>
#include <QLabel>
#include <QScreen>

#include "button_panel.h"
#include "texts.h"
#include "window_fonts.h"

namespace trisym::ui {

namespace {

const QColor Silver(192, 192, 192);

}  // namespace

TForm2::TForm2(QWidget* parent) : QDialog(parent) {
    setObjectName("Form2");
    setWindowTitle(texts::ExplanationCaption);
    setFont(SansSerifFont(11));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Silver);
    setPalette(palette);
    // Outer 893 x 337 on a classic desktop.
    resize(885, 310);

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(false);
    Label1->setFont(TahomaFont(13));
    Label1->move(24, 40);

    Panel2 = new ButtonPanel(texts::Close, Silver, this);
    Panel2->setObjectName("Panel2");
    Panel2->setGeometry(743, 248, 97, 25);
    connect(Panel2, &ButtonPanel::clicked, this, &TForm2::Panel2Click);
}

bool TForm2::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        FormActivate();
    }
    return QDialog::event(event);
}

void TForm2::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (screen() != nullptr) {
        const QRect frame = frameGeometry();
        move(screen()->availableGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2));
    }
}

void TForm2::FormActivate() {
    Label1->setText(texts::ExplanationText);
    Label1->adjustSize();  // the label grows with its text
}

void TForm2::Panel2Click() {
    if (Form2) {
        Form2->close();
    }
}

}  // namespace trisym::ui
