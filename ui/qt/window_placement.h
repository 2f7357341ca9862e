// Placing a window on its screen: centred on the screen's free area, no
// larger than it, so that its title bar and edges are always seen.
#pragma once

class QWidget;

namespace trisym::qt {

// Places the window so its frame (the client area where it has none) is
// centred on its screen's available area.
void CentreOnScreen(QWidget* window);

// Centres the window when it is first shown, and again once the window
// manager has framed it.
void KeepCentredByFrame(QWidget* window);

}  // namespace trisym::qt
