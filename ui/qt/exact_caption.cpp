// Exact captions on X11, written straight into the window's name properties.
#include "ui/qt/exact_caption.h"

#include <QGuiApplication>
#include <QWidget>

#if defined(TRISYM_HAVE_XCB)
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace trisym::qt {

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    // The 0 asks the server to create the atom if it does not exist yet. Waiting for the reply
    // makes each call a round trip.
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    // xcb hands over replies allocated with malloc, so they are released with free; a failed
    // request gives null, which becomes XCB_ATOM_NONE below.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

}  // namespace

void ApplyExactCaption(QWidget* window) {
    if (!window->windowTitle().isEmpty() || QGuiApplication::platformName() != QLatin1String("xcb")) {
        return;
    }
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) {
        return;
    }
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t netWmName = Atom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = Atom(connection, "UTF8_STRING");
    // Zero items of 8 bits leave the property present but empty, rather than deleted. WM_NAME and
    // STRING are predefined atoms and need no lookup.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, "");
    if (netWmName != XCB_ATOM_NONE && utf8 != XCB_ATOM_NONE) {
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, netWmName, utf8, 8, 0, "");
    }
    // xcb buffers requests; without the flush the window could be mapped before they are sent.
    xcb_flush(connection);
}

}  // namespace trisym::qt

#else

namespace trisym::qt {

void ApplyExactCaption(QWidget* /*window*/) {}

}  // namespace trisym::qt

#endif
