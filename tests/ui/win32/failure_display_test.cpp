// A create or register call that fails reaches the standard exception
// display: the stop-icon box captioned "Trisym" names the call and its
// error code, and the program goes on (at start-up it ends with 0).
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/ui/win32/box_catcher.h"
#include "tests/ui/win32/window_test_support.h"
#include "ui/win32/scoped_handles.h"
#include "ui/win32/trisym2.h"
#include "ui/win32/trisym_application.h"
#include "ui/win32/win32_error.h"

using namespace trisym::test_support;  // NOLINT: the window fixture and its helpers

namespace trisym::win32 {
namespace {

// "<call> failed: <the system's words> (error <code>)", nothing after.
void ExpectFailureBox(const SeenBox& box, const std::wstring& call, DWORD error) {
    EXPECT_EQ(box.caption, L"Trisym");
    EXPECT_TRUE(box.icon);
    EXPECT_FALSE(box.cancelButton);
    const std::wregex shape(call + L" failed: [^\r\n]*[^.\r\n ] \\(error " + std::to_wstring(error) + L"\\)");
    EXPECT_TRUE(std::regex_match(box.text, shape)) << Utf8(box.text);
}

// Ends the message loop of a start-up that went on where it should have
// stopped, so that the test fails instead of waiting.
void CALLBACK QuitLoop(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    PostQuitMessage(0);
}

TEST(StartUp, AWindowClassThatCannotBeRegisteredIsShownAndTheProgramEndsWithZero) {
    // The classes are there already, so the program's own registering clashes.
    RegisterClassesOnce();
    const BoxCatcher catcher(nullptr);
    const UINT_PTR timer = SetTimer(nullptr, 0, 10000, QuitLoop);
    const int exitCode = RunGuardedApplication(GetModuleHandleW(nullptr), SW_SHOWNORMAL);
    KillTimer(nullptr, timer);
    Pump();
    EXPECT_EQ(exitCode, 0);
    ASSERT_EQ(seenBoxes.size(), 1u);
    ExpectFailureBox(seenBoxes[0], L"RegisterClassExW", ERROR_CLASS_ALREADY_EXISTS);
}

// Refuses, while it lives, every form window the program asks for, leaving
// ERROR_ACCESS_DENIED as the reason.
LRESULT CALLBACK RefuseForms(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND) {
        const LPCWSTR windowClass = reinterpret_cast<const CBT_CREATEWNDW*>(lParam)->lpcs->lpszClass;
        if (!IS_INTRESOURCE(windowClass) && std::wstring_view(windowClass) == L"TrisymForm") {
            SetLastError(ERROR_ACCESS_DENIED);
            return 1;
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(MainWindow, AnExplanationWindowThatCannotBeCreatedIsShownAndTheMainWindowGoesOn) {
    {
        const BoxCatcher catcher(form_->Handle());
        const WindowsHook refusal(
            Checked(SetWindowsHookExW(WH_CBT, RefuseForms, nullptr, GetCurrentThreadId()), "SetWindowsHookExW"));
        SendMessageW(form_->Handle(), WM_COMMAND, MAKEWPARAM(CommandId(ui::Command::Explain), BN_CLICKED),
                     reinterpret_cast<LPARAM>(Control("Panel1")));
        ASSERT_EQ(seenBoxes.size(), 1u);
        ExpectFailureBox(seenBoxes[0], L"CreateWindowExW", ERROR_ACCESS_DENIED);
    }
    EXPECT_EQ(Form2, nullptr);
    EXPECT_TRUE(IsWindowEnabled(form_->Handle()));
    SetWindowTextW(Control("ENum"), L"5");
    PressEnter(Control("ENum"));
    EXPECT_EQ(WindowText(Control("PTri")), L"  =   1I1,I1");
}

}  // namespace
}  // namespace trisym::win32
