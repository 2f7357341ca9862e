// The scoped owners give back what they took when their scope ends, as the
// system itself reports it: the selected font, the lock count of a memory
// block, the window that has the clipboard open; and a failed call's text
// names the call and its code.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "ui/win32/scoped_handles.h"
#include "ui/win32/win32_error.h"

namespace trisym::win32 {
namespace {

TEST(ScopedHandles, SelectPutsThePreviousObjectBack) {
    const ScopedDC screen(nullptr);
    // Asked of the device context itself, so the last check holds whatever font the context starts
    // with.
    const HGDIOBJ before = GetCurrentObject(screen.Get(), OBJ_FONT);
    // Declared outside the inner scope, so the font is deleted only after it has been deselected;
    // a GDI object must not be deleted while a device context holds it.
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
        ADD_FAILURE() << "nothing was thrown";
    } catch (const std::runtime_error& error) {
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix and leaves the rest of the text open.
        EXPECT_EQ(std::string(error.what()).rfind("SelectObject failed", 0), 0u) << error.what();
    }
}

TEST(ScopedHandles, GlobalLockIsUndoneAtTheEnd) {
    // Movable, because the lock count of a fixed block stays zero and would show nothing.
    const GlobalMemory memory(Checked(GlobalAlloc(GMEM_MOVEABLE, 64), "GlobalAlloc"));
    {
        const ScopedGlobalLock<wchar_t> chars(memory.get());
        ASSERT_NE(chars.Get(), nullptr);
        // Counted in characters, not bytes: 64 bytes at 2 per wchar_t make 32.
        EXPECT_EQ(chars.Size(), 32u);
        EXPECT_EQ(GlobalFlags(memory.get()) & GMEM_LOCKCOUNT, 1u);
    }
    EXPECT_EQ(GlobalFlags(memory.get()) & GMEM_LOCKCOUNT, 0u);
}

struct WindowDeleter {
    void operator()(HWND window) const noexcept { DestroyWindow(window); }
};

TEST(ScopedHandles, ClipboardIsClosedAtTheEnd) {
    // A message-only window, never shown. The clipboard is opened in its name because
    // GetOpenClipboardWindow returns null for a clipboard opened without a window, even while it
    // is open.
    const std::unique_ptr<std::remove_pointer_t<HWND>, WindowDeleter> owner(
        Checked(CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr),
                "CreateWindowExW"));
    {
        const ScopedClipboard clipboard(owner.get());
        ASSERT_TRUE(clipboard.IsOpen());
        EXPECT_EQ(GetOpenClipboardWindow(), owner.get());
    }
    EXPECT_EQ(GetOpenClipboardWindow(), nullptr);
}

TEST(Win32Error, TextNamesTheCallTheReasonAndTheCode) {
    EXPECT_EQ(FailureText("CreateSolidBrush", 0), "CreateSolidBrush failed (error 0)");  // no reason given
    const std::string text = FailureText("RegisterClassExW", ERROR_CLASS_ALREADY_EXISTS);
    EXPECT_EQ(text.rfind("RegisterClassExW failed: ", 0), 0u) << text;
    // The reason's wording is the system's and varies with its language, so the test asks only
    // that something stands between prefix and suffix.
    EXPECT_GT(text.size(), std::string("RegisterClassExW failed: ").size() + std::string(" (error 1410)").size());
    EXPECT_TRUE(text.ends_with(" (error 1410)")) << text;
    // System message texts usually end in a line break, which must not reach the middle of this
    // one.
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << text;
}

TEST(Win32Error, CheckedPassesAResultOnAndThrowsTheLastError) {
    EXPECT_EQ(Checked(7, "Seven"), 7);
    // Set by hand, so no call has to fail; nothing may come between this and Checked that could
    // change the last error.
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    try {
        Checked(static_cast<HWND>(nullptr), "CreateWindowExW");
        ADD_FAILURE() << "nothing was thrown";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(error.what(), FailureText("CreateWindowExW", ERROR_INVALID_WINDOW_HANDLE));
    }
}

}  // namespace
}  // namespace trisym::win32
