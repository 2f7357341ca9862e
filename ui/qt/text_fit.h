// Fitting a text to the room of its control. The layout was drawn for faces
// that a machine may lack; a wider fall-back face is drawn at a smaller
// pixel size, chosen once per text, rather than cut off.
#pragma once

#include <QFont>
#include <QSize>
#include <QString>

namespace trisym::ui {

// Below this the text would no longer be legible; it is cut off instead.
inline constexpr int SmallestPixelSize = 8;

// The extent of `text` (lines broken at "\n", no word wrap) drawn in `font`:
// the widest line's advance or ink, whichever is wider, by the lines' height.
QSize TextExtent(const QFont& font, const QString& text);

// `font`, made as many pixels smaller as it takes for `text` to fit `room`.
QFont FittingFont(QFont font, const QString& text, QSize room);

}  // namespace trisym::ui
