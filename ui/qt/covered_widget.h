// Whether a control lies in an area that another one covers whole: the
// input area of the mode not chosen sits behind the other, still visible to
// Qt (its field keeps its place in the Tab cycle) but seen by no one. Its
// prompt and buttons tell assistive technology they are not showing.
#pragma once

#include <QAccessible>

class QWidget;

namespace trisym::qt {

// True when the widget or one of its parents, below the window, has a
// visible sibling in front of it whose rectangle holds its own.
bool IsCoveredBySibling(const QWidget& widget);

// A widget's accessible `state`, not showing while the widget is covered.
QAccessible::State WithCover(QAccessible::State state, const QWidget& widget);

// Tells assistive technology that `area` and its buttons have come in front
// (shown) or gone behind (hidden).
void AnnounceCoverChange(QWidget& area);

}  // namespace trisym::qt
