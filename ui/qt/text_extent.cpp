// Text extents and fitting.
#include "ui/qt/text_extent.h"

#include <QFontMetrics>
#include <QStringList>

#include <algorithm>

#include "ui/shared/text_fit.h"

namespace trisym::qt {

// Measures text that breaks only at its own newlines, and lets FittingFont hand that measurement
// to the shared size search as a callback.
QSize TextExtent(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    int width = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QRect ink = metrics.boundingRect(line);
        // Ink can reach past the advance; right() is the last pixel's position, hence the + 1.
        width = std::max({width, metrics.horizontalAdvance(line), ink.right() + 1});
    }
    const auto count = static_cast<int>(lines.size());
    // Three lines take two line spacings and one height; an empty text still counts as one line.
    return {width, (count - 1) * metrics.lineSpacing() + metrics.height()};
}

QFont FittingFont(QFont font, const QString& text, QSize room) {
    // Expects a font sized in pixels, as pixelSize() is -1 for one sized in points.
    font.setPixelSize(ui::FittingPixelSize(font.pixelSize(), {room.width(), room.height()}, [&](int pixelSize) {
        QFont smaller = font;
        smaller.setPixelSize(pixelSize);
        const QSize extent = TextExtent(smaller, text);
        return ui::Size{extent.width(), extent.height()};
    }));
    return font;
}

}  // namespace trisym::qt
