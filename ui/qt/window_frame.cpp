// Frame widths from the window manager (X11) or from Qt.
#include "ui/qt/window_frame.h"

#include <QGuiApplication>
#include <QWidget>

#if defined(TRISYM_HAVE_XCB)
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#endif

namespace trisym::qt {

namespace {

#if defined(TRISYM_HAVE_XCB)
// Finds the widths of a window's frame, asking the X server first and falling back on the
// difference between Qt's outer and inner rectangles. The X11 query yields nothing when the
// platform is not xcb or the property is absent or of an unexpected form, and FrameOf then uses
// Qt's figures. Without TRISYM_HAVE_XCB the query is a stub that yields nothing.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

std::optional<QMargins> WindowManagerFrame(QWidget* window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || x11 == nullptr ||
        x11->connection() == nullptr) {
        return std::nullopt;
    }
    xcb_connection_t* connection = x11->connection();
    // The atom is asked for once per run, and a failure is kept too.
    static const xcb_atom_t extents = [connection] {
        static constexpr char name[] = "_NET_FRAME_EXTENTS";
        const Reply<xcb_intern_atom_reply_t> atom(
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr),
            &std::free);
        return atom ? atom->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    }();
    if (extents == XCB_ATOM_NONE) {
        return std::nullopt;
    }
    const auto id = static_cast<xcb_window_t>(window->winId());
    const Reply<xcb_get_property_reply_t> property(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, id, extents, XCB_ATOM_CARDINAL, 0, 4),
                               nullptr),
        &std::free);
    // Four 32-bit values make 16 bytes; a window not yet given the property has an empty reply and
    // ends here.
    if (!property || property->format != 32 || xcb_get_property_value_length(property.get()) != 16) {
        return std::nullopt;
    }
    const auto* sides = static_cast<const std::uint32_t*>(xcb_get_property_value(property.get()));
    // Left, right, top, bottom, in device pixels.
    const qreal scale = window->devicePixelRatioF();
    auto logical = [scale](std::uint32_t side) { return qRound(side / scale); };
    // QMargins takes left, top, right, bottom, so the middle two are swapped. At scale 1.5 a
    // 45-pixel side becomes 30.
    return QMargins(logical(sides[0]), logical(sides[2]), logical(sides[1]), logical(sides[3]));
}
#else
std::optional<QMargins> WindowManagerFrame(QWidget* /*window*/) { return std::nullopt; }
#endif

}  // namespace

QMargins FrameOf(QWidget* window) {
    if (const auto frame = WindowManagerFrame(window)) {
        return *frame;
    }
    // While Qt knows of no frame both rectangles are equal and all four differences are 0.
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    const QMargins known(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    // A frame caught while it is being built can come out negative.
    if (known.left() < 0 || known.top() < 0 || known.right() < 0 || known.bottom() < 0) {
        return {};
    }
    return known;
}

}  // namespace trisym::qt
