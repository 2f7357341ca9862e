// The explanation window: what the ternary notation printed by the main
// window means. Opened modally, one fresh window per opening; it closes by
// its "Закрыть" or the system's close command only, not by Escape.
#pragma once

#include <QDialog>
#include <QFont>
#include <QPointer>

#include "ui/qt/fitted_caption.h"

class QKeyEvent;
class QLabel;

namespace trisym::qt {

class TForm2 : public QDialog {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);

    void FormActivate();
    void Panel2Click();

protected:
    bool event(QEvent* event) override;
    // A dialog's Escape would close it: here it does nothing.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* Label1 = nullptr;
    QFont labelFont_;  // as the form asks
    FittedCaption labelCaption_;
};

// The window now open, if any (cleared when it is destroyed).
inline QPointer<TForm2> Form2;

}  // namespace trisym::qt
