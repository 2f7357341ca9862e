// Message boxes.
#include "ui/qt/message_box.h"

#include <QMessageBox>

#include "ui/qt/active_window_keeper.h"
#include "ui/qt/exact_caption.h"

namespace trisym::qt {

namespace {

class MessageBox : public QMessageBox {
public:
    MessageBox(QWidget* parent, const QString& text, const QString& caption)
        : QMessageBox(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent) {
        PrepareBox(*this);
    }

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        ApplyExactCaption(this);
    }
};

}  // namespace

void PrepareBox(QMessageBox& box) {
    box.setWindowModality(Qt::ApplicationModal);
    box.setTextFormat(Qt::PlainText);
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The text is read once, from the box's label; the box is named by its
    // caption.
    if (box.windowTitle().isEmpty()) {
        box.setAccessibleName(box.text());  // a box without a caption is named by its message
    }
}

void ShowMessage(QWidget* parent, const QString& text, const QString& caption) {
    const ActiveWindowKeeper keeper;
    MessageBox box(parent, text, caption);
    box.exec();
}

}  // namespace trisym::qt
