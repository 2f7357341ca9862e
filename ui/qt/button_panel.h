// A panel that serves as a button: raised inner and lowered outer bevel, a
// pointing-hand cursor and an underlined navy caption. A real button to
// assistive technology (role, name, press action); not a tab stop.
#pragma once

#include <QAbstractButton>
#include <QColor>

#include <optional>

#include "ui/qt/fitted_caption.h"
#include "ui/shared/form_description.h"

namespace trisym::qt {

class ButtonPanel : public QAbstractButton {
    Q_OBJECT

public:
    // A panel of a form, its caption fitted to the room its description
    // gives it (ui::CaptionRoom).
    ButtonPanel(const ui::ControlDescription& control, QWidget* parent);
    // A panel of no form: its caption is drawn in its own font.
    ButtonPanel(const QString& caption, const QColor& background, const QColor& foreground, QWidget* parent);

    [[nodiscard]] QString caption() const { return text(); }
    void setCaption(const QString& caption);
    // The font the caption is drawn in: the widget's own, smaller where a
    // wide fall-back face would not fit inside the bevels.
    [[nodiscard]] QFont shownFont() const { return caption_.font(); }
    // Where the caption is drawn: inside the two bevels.
    [[nodiscard]] QRect captionRoom() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    ButtonPanel(const QString& caption, const QColor& background, const QColor& foreground,
                std::optional<QSize> room, QWidget* parent);

    FittedCaption caption_;
};

}  // namespace trisym::qt
