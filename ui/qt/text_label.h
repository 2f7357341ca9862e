// A label of plain text in lines, as the explanation window shows it. To
// assistive technology it is static text with a text interface whose lines
// are the lines drawn, each with its place on the screen, so a screen reader
// reads it line by line and not as one block.
#pragma once

#include <QLabel>

namespace trisym::qt {

class TextLabel : public QLabel {
    Q_OBJECT

public:
    explicit TextLabel(const QString& text, QWidget* parent = nullptr);
};

}  // namespace trisym::qt
