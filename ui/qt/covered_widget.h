// Whether a control lies in an area that another one covers whole: the
// input area of the mode not chosen sits behind the other, still visible to
// Qt (its field keeps its place in the Tab cycle) but seen by no one. The
// area, its prompt line and its buttons tell assistive technology they are
// not showing; its field does not, as it can take the focus.
#pragma once

#include <QAccessible>

class QWidget;

namespace trisym::qt {

// True when the widget is a control of the main window that lies in the
// area behind (the main form says which).
bool IsCovered(const QWidget& widget);

// A widget's accessible `state`, not showing while the widget is covered.
QAccessible::State WithCover(QAccessible::State state, const QWidget& widget);

// After `area` has come in front or gone behind: has a screen reader ask
// again what the area, its prompt line and its buttons are, rather than
// keep what it was told before.
void AnnounceCoverChange(QWidget& area);

}  // namespace trisym::qt
