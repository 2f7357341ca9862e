// Window captions as given. On X11, Qt shows the application name in place
// of an empty window title; a message box whose caption is meant to be
// empty gets an empty one here.
#pragma once

class QWidget;

namespace trisym::qt {

// Call once the window exists natively (from its showEvent) and before it
// is mapped. Does nothing but on X11, and nothing for a non-empty title.
void ApplyExactCaption(QWidget* window);

}  // namespace trisym::qt
