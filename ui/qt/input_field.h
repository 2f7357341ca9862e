// A single-line edit field whose pastes arrive as one line and within its
// length limit. Qt cuts an over-long insert at maxLength in quadratic time
// (a paste of a few megabytes freezes the window) and keeps line breaks;
// here every paste (keys, context menu, middle button, drop) is cut to its
// first line and to the room left before it reaches QLineEdit. Typing is
// QLineEdit's own.
#pragma once

#include <QClipboard>
#include <QLineEdit>

namespace trisym::qt {

class InputField : public QLineEdit {
    Q_OBJECT

public:
    explicit InputField(QWidget* parent = nullptr);

    // `text` up to its first line break, and no longer than `room`.
    [[nodiscard]] static QString FirstLine(const QString& text, qsizetype room);

    // Pastes the clipboard (or the X11 selection) the way Ctrl+V does.
    void PasteFrom(QClipboard::Mode mode);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

}  // namespace trisym::qt
