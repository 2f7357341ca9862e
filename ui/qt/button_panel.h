// A panel that serves as a button: raised inner and lowered outer bevel, a
// pointing-hand cursor and an underlined navy caption. A real button to
// assistive technology (role, name, press action); not a tab stop.
#pragma once

#include <QAbstractButton>
#include <QColor>

namespace trisym::qt {

class ButtonPanel : public QAbstractButton {
    Q_OBJECT

public:
    ButtonPanel(const QString& caption, const QColor& background, const QColor& foreground, QWidget* parent);

    [[nodiscard]] QString caption() const { return text(); }
    // The font the caption is drawn in: the widget's own, smaller where a
    // wide fall-back face would not fit inside the bevels.
    [[nodiscard]] QFont shownFont() const;
    // Where the caption may be drawn: inside the two bevels.
    [[nodiscard]] QRect captionRoom() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace trisym::qt
