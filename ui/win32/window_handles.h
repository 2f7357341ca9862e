// Owners for the Windows handles of the window layer, so that every handle
// it takes is given back on every path, exceptions included:
// - objects it creates and must delete: GDI objects (fonts, brushes), menus,
//   accelerator tables, hooks;
// - pairs of calls: GetDC/ReleaseDC, BeginPaint/EndPaint, SelectObject and
//   the restoring SelectObject, OpenClipboard/CloseClipboard.
// Owners that need no window (global memory, COM references) are the
// platform layer's (platform/win32/scoped_handles.h). Creating the objects
// is the caller's part, through Checked (platform/win32/win32_error.h).
#pragma once

#include <memory>
#include <type_traits>

#include "platform/win32/win32_api.h"
#include "platform/win32/win32_error.h"

namespace trisym::win32 {

// --- Created objects, deleted by their owner ---------------------------------

struct GdiObjectDeleter {
    void operator()(void* object) const noexcept { DeleteObject(static_cast<HGDIOBJ>(object)); }
};
template <typename Handle>
using GdiObject = std::unique_ptr<std::remove_pointer_t<Handle>, GdiObjectDeleter>;
using Font = GdiObject<HFONT>;
using Brush = GdiObject<HBRUSH>;

struct MenuDeleter {
    void operator()(HMENU menu) const noexcept { DestroyMenu(menu); }
};
// A menu not yet given to a window; the window destroys it once it has it
// (release() after the window is created).
using Menu = std::unique_ptr<std::remove_pointer_t<HMENU>, MenuDeleter>;

struct AcceleratorTableDeleter {
    void operator()(HACCEL table) const noexcept { DestroyAcceleratorTable(table); }
};
using AcceleratorTable = std::unique_ptr<std::remove_pointer_t<HACCEL>, AcceleratorTableDeleter>;

struct WindowsHookDeleter {
    void operator()(HHOOK hook) const noexcept { UnhookWindowsHookEx(hook); }
};
using WindowsHook = std::unique_ptr<std::remove_pointer_t<HHOOK>, WindowsHookDeleter>;

// --- Pairs of calls ---------------------------------------------------------

// A window's device context (the screen's for nullptr); throws when there is
// none.
class ScopedDC {
public:
    explicit ScopedDC(HWND window) : window_(window), dc_(Checked(GetDC(window), "GetDC")) {}
    ~ScopedDC() { ReleaseDC(window_, dc_); }
    ScopedDC(const ScopedDC&) = delete;
    ScopedDC& operator=(const ScopedDC&) = delete;

    HDC Get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

// WM_PAINT's device context and the area to paint. A failed BeginPaint
// leaves a null context that draws nothing; EndPaint is due all the same.
class ScopedPaint {
public:
    explicit ScopedPaint(HWND window) : window_(window), dc_(BeginPaint(window, &paint_)) {}
    ~ScopedPaint() { EndPaint(window_, &paint_); }
    ScopedPaint(const ScopedPaint&) = delete;
    ScopedPaint& operator=(const ScopedPaint&) = delete;

    HDC Get() const { return dc_; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
    HDC dc_;
};

// An object selected into a device context until the scope ends, when the
// one it replaced goes back; throws when the object cannot be selected.
class ScopedSelect {
public:
    ScopedSelect(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {
        if (previous_ == nullptr || previous_ == HGDI_ERROR) {
            ThrowLastError("SelectObject");
        }
    }
    ~ScopedSelect() { SelectObject(dc_, previous_); }
    ScopedSelect(const ScopedSelect&) = delete;
    ScopedSelect& operator=(const ScopedSelect&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// The clipboard, open for this thread while the scope lasts. Another
// program may hold it: then IsOpen() is false and nothing is to be done.
class ScopedClipboard {
public:
    explicit ScopedClipboard(HWND owner = nullptr) : open_(OpenClipboard(owner) != FALSE) {}
    ~ScopedClipboard() {
        if (open_) {
            CloseClipboard();
        }
    }
    ScopedClipboard(const ScopedClipboard&) = delete;
    ScopedClipboard& operator=(const ScopedClipboard&) = delete;

    bool IsOpen() const { return open_; }

private:
    bool open_;
};

}  // namespace trisym::win32
