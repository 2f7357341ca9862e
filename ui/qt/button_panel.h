// A panel that serves as a button: raised inner and lowered outer bevel, a
// pointing-hand cursor and an underlined navy caption. Not a tab stop.
#pragma once

#include <QColor>
#include <QWidget>

namespace trisym::ui {

class ButtonPanel : public QWidget {
    Q_OBJECT

public:
    ButtonPanel(const QString& caption, const QColor& background, const QColor& foreground, QWidget* parent);

    [[nodiscard]] QString caption() const { return caption_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString caption_;
    bool pressed_ = false;
};

}  // namespace trisym::ui
