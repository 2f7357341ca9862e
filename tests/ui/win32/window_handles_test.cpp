// The window layer's scoped owners give back what they took when their
// scope ends, as the system itself reports it: the selected font, the
// window that has the clipboard open.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/win32/win32_error.h"
#include "ui/win32/window_handles.h"

namespace trisym::win32 {
namespace {

TEST(ScopedHandles, SelectPutsThePreviousObjectBack) {
    const ScopedDC screen(nullptr);
    const HGDIOBJ before = GetCurrentObject(screen.Get(), OBJ_FONT);
    // The font outlives the selection below: locals are destroyed in reverse order, so it is
    // deselected first, then deleted, and the screen's context is released last.
    const Font font(
        Checked(CreateFontW(-20, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Tahoma"),
                "CreateFontW"));
    {
        const ScopedSelect selected(screen.Get(), font.get());
        EXPECT_EQ(GetCurrentObject(screen.Get(), OBJ_FONT), font.get());
    }
    EXPECT_EQ(GetCurrentObject(screen.Get(), OBJ_FONT), before);
}

TEST(ScopedHandles, SelectOfNoObjectThrowsNamingTheCall) {
    const ScopedDC screen(nullptr);
    try {
        const ScopedSelect selected(screen.Get(), nullptr);
        // Reached only if the constructor returns, so a missing exception fails the test instead
        // of passing unnoticed.
        ADD_FAILURE() << "nothing was thrown";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()).rfind("SelectObject failed", 0), 0u) << error.what();
    }
}

struct WindowDeleter {
    // unique_ptr calls this only for a handle that is not null, on the thread that created the
    // window, as DestroyWindow requires.
    void operator()(HWND window) const noexcept { DestroyWindow(window); }
};

TEST(ScopedHandles, ClipboardIsClosedAtTheEnd) {
    // HWND is itself a pointer type, so unique_ptr is given what it points to. The window exists
    // to be named as the clipboard's opener.
    const std::unique_ptr<std::remove_pointer_t<HWND>, WindowDeleter> owner(
        Checked(CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr),
                "CreateWindowExW"));
    {
        const ScopedClipboard clipboard(owner.get());
        ASSERT_TRUE(clipboard.IsOpen());
        EXPECT_EQ(GetOpenClipboardWindow(), owner.get());
    }
    // Null tells of closing only because the clipboard was opened for a window, as the check
    // inside the scope has shown.
    EXPECT_EQ(GetOpenClipboardWindow(), nullptr);
}

}  // namespace
}  // namespace trisym::win32
