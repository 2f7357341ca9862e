// The frame a window system puts around a top-level window. Qt learns an
// X11 window manager's frame late and, caught mid-way through the framing,
// can keep a wrong one; the window manager's own word for it is its
// _NET_FRAME_EXTENTS property, read here.
#pragma once

#include <QMargins>

class QWidget;

namespace trisym::qt {

// The frame's widths on each side: the window manager's on X11 once it has
// framed the window, else what Qt knows (none before framing).
QMargins FrameOf(QWidget* window);

}  // namespace trisym::qt
