// A flat panel that shows one line of text left-aligned and vertically
// centred: the prompt and result lines of the main window. Where the
// fall-back face is wider than the intended one, the text is drawn a little
// smaller rather than cut off. To assistive technology it is its line's
// role (a result line is spoken each time it shows a new text) and, in the
// area behind, not showing.
#pragma once

#include <QAccessible>
#include <QWidget>

#include "ui/qt/fitted_caption.h"
#include "ui/shared/form_description.h"

namespace trisym::qt {

class CaptionPanel : public QWidget {
    Q_OBJECT

public:
    // A prompt panel of a form, its text fitted to the room its description
    // gives it (ui::CaptionRoom).
    CaptionPanel(const ui::ControlDescription& control, QWidget* parent);

    [[nodiscard]] QString text() const { return text_; }
    void setText(const QString& text);
    // The font the text is drawn in, chosen once per text.
    [[nodiscard]] QFont shownFont() const { return caption_.font(); }
    [[nodiscard]] QAccessible::Role accessibleRole() const { return role_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString text_;
    FittedCaption caption_;
    QAccessible::Role role_;
};

}  // namespace trisym::qt
