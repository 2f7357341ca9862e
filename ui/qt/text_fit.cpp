// Text extents and fitting.
#include "text_fit.h"

#include <QFontMetrics>
#include <QStringList>

#include <algorithm>

namespace trisym::ui {

// Measures a text line by line and shrinks a font one pixel at a time, measuring again after each
// step, until the text fits both ways or the floor is reached.
QSize TextExtent(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    int width = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QRect ink = metrics.boundingRect(line);
        // right() is the last pixel covered, hence the + 1.
        width = std::max({width, metrics.horizontalAdvance(line), ink.right() + 1});
    }
    const auto count = static_cast<int>(lines.size());
    return {width, (count - 1) * metrics.lineSpacing() + metrics.height()};
}

QFont FittingFont(QFont font, const QString& text, QSize room) {
    // A font sized in points reports -1 here and comes back unchanged.
    while (font.pixelSize() > SmallestPixelSize) {
        const QSize extent = TextExtent(font, text);
        if (extent.width() <= room.width() && extent.height() <= room.height()) {
            break;
        }
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

}  // namespace trisym::ui
