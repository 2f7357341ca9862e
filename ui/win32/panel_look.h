// How a panel window paints itself: its background, caption colour and
// font. The form that creates a panel owns its look; the panel keeps a
// pointer to it for as long as it lives.
#pragma once

#include <optional>

#include "ui/win32/scoped_handles.h"

namespace trisym::win32 {

struct PanelLook {
    Brush background;
    COLORREF textColour = 0;
    Font font;  // empty: the panel has no caption
};

// The look handed to CreateWindowExW as its creation parameter is kept in
// the window's user data; this reads it back (nullptr before WM_NCCREATE).
const PanelLook* LookOf(HWND panel);
void KeepLook(HWND panel, LPARAM createStruct);

// The messages every panel answers alike: it keeps its look on creation,
// erases nothing (its WM_PAINT fills the whole panel) and repaints on a new
// caption. nullopt: the panel's own procedure goes on with the message.
std::optional<LRESULT> CommonPanelMessage(HWND panel, UINT message, WPARAM wParam, LPARAM lParam);

// How a panel's edge is drawn.
enum class PanelEdge { Flat, Bevelled };

// WM_PAINT of a panel: its background, the edge (bevelled: outer bevel
// lowered, inner raised, one pixel each) and its caption on one line,
// aligned by `alignment` (DT_LEFT, DT_CENTER), leading spaces kept.
void PaintPanel(HWND panel, PanelEdge edge, UINT alignment);

// Registers a panel window class: redrawn whole on resizing, its own cursor.
void RegisterPanelClass(HINSTANCE instance, WNDPROC procedure, LPCWSTR cursor, LPCWSTR className);

}  // namespace trisym::win32
