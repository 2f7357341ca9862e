// Measuring a text with Qt for the shared fitting rule (text_fit in the
// shared layer): the extent of a text in a font, and the font it fits in.
#pragma once

#include <QFont>
#include <QSize>
#include <QString>

namespace trisym::qt {

// The extent of `text` (lines broken at "\n", no word wrap) drawn in `font`:
// the widest line's advance or ink, whichever is wider, by the lines' height.
QSize TextExtent(const QFont& font, const QString& text);

// `font`, made as many pixels smaller as it takes for `text` to fit `room`.
QFont FittingFont(QFont font, const QString& text, QSize room);

}  // namespace trisym::qt
