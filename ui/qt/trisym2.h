// The explanation window: what the ternary notation printed by the main
// window means. Opened modally, one fresh window per opening.
#pragma once

#include <QDialog>
#include <QFont>
#include <QPointer>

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

private:
    QLabel* Label1 = nullptr;
    QFont labelFont_;  // as the form asks
    QSize labelRoom_;
};

// The window now open, if any (cleared when it is destroyed).
inline QPointer<TForm2> Form2;

}  // namespace trisym::qt
