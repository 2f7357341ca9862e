// A flat panel that shows one line of text left-aligned and vertically
// centred: the prompt and result lines of the main window. Where the
// fall-back face is wider than the intended one, the text is drawn a little
// smaller rather than cut off. Assistive technology reads it as static text.
#pragma once

#include <QColor>
#include <QWidget>

namespace trisym::qt {

class CaptionPanel : public QWidget {
    Q_OBJECT

public:
    CaptionPanel(const QString& text, const QColor& background, const QColor& foreground, QWidget* parent);

    [[nodiscard]] QString text() const { return text_; }
    void setText(const QString& text);
    // The font the text is drawn in, chosen once per text and size.
    [[nodiscard]] QFont shownFont() const { return shownFont_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FitText();

    QString text_;
    QFont shownFont_;
};

}  // namespace trisym::qt
