// A flat panel that shows one line of text left-aligned and vertically
// centred: the prompt and result lines of the main window. Where the
// fall-back face is wider than the intended one, the text is drawn a little
// smaller rather than cut off.
#pragma once

#include <QColor>
#include <QWidget>

namespace trisym::ui {

class CaptionPanel : public QWidget {
    Q_OBJECT

public:
    CaptionPanel(const QString& text, const QColor& background, const QColor& foreground,
                 QWidget* parent);

    [[nodiscard]] QString text() const { return text_; }
    void setText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

}  // namespace trisym::ui
