// A create or register call that fails, or a help page that the system
// cannot open, reaches the standard exception display: the stop-icon box
// captioned "Trisym" names the call and its error code, or the page and
// the system's reason, and the program goes on (at start-up it ends with 0).
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <utility>

#include "tests/support/expected_texts.h"
#include "tests/ui/win32/box_catcher.h"
#include "tests/ui/win32/window_test_support.h"
#include "ui/win32/explanation_form.h"
#include "ui/win32/scoped_handles.h"
#include "ui/win32/trisym_application.h"
#include "ui/win32/win32_error.h"
#include "ui/win32/window_text.h"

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
        SendMessageW(form_->Handle(), WM_COMMAND, MAKEWPARAM(CommandId(ui::Command::OpenExplanation), BN_CLICKED),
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

// A help page made where the program looks for it, and taken away again.
class PlacedPage {
public:
    explicit PlacedPage(std::wstring path) : path_(std::move(path)), folder_(path_.substr(0, path_.rfind(L'\\'))) {
        madeFolder_ = CreateDirectoryW(folder_.c_str(), nullptr) != FALSE;
        const HANDLE file = CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
        made_ = file != INVALID_HANDLE_VALUE;
        if (made_) {
            CloseHandle(file);
        }
    }
    ~PlacedPage() {
        if (made_) {
            DeleteFileW(path_.c_str());
        }
        if (madeFolder_) {
            RemoveDirectoryW(folder_.c_str());
        }
    }
    PlacedPage(const PlacedPage&) = delete;
    PlacedPage& operator=(const PlacedPage&) = delete;

    [[nodiscard]] bool Made() const { return made_; }

private:
    std::wstring path_;
    std::wstring folder_;
    bool madeFolder_ = false;
    bool made_ = false;
};

// The system's own sentence for `error`, its line break taken off.
std::string SystemSentence(DWORD error) {
    wchar_t text[512] = {};
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
                                        0, text, 512, nullptr);
    std::wstring sentence(text, length);
    while (!sentence.empty() && (sentence.back() == L'\n' || sentence.back() == L'\r')) {
        sentence.pop_back();
    }
    return Utf8(sentence);
}

// F1 in the integer field as the message loop takes it, through the
// window's shortcuts.
void PressF1(TForm1& form, HWND field) {
    PostMessageW(field, WM_KEYDOWN, VK_F1, 1);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (!form.TranslateShortcut(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

void ClickPanel(HWND panel) {
    SendMessageW(panel, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageW(panel, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
}

// The tests' prefix is a fresh one: no program is registered for .html,
// so a page that is there fails for want of one, and a page that is not
// for want of the file.
TEST_F(MainWindow, HelpThatCannotBeOpenedIsShownOnEachRequestAndTheMainWindowGoesOn) {
    const std::wstring page = ExecutableFolder() + L"help\\index.html";
    ASSERT_EQ(GetFileAttributesW(page.c_str()), INVALID_FILE_ATTRIBUTES) << Utf8(page) << " is there already";
    for (const bool placed : {false, true}) {
        std::optional<PlacedPage> placedPage;
        if (placed) {
            placedPage.emplace(page);
            ASSERT_TRUE(placedPage->Made()) << Utf8(page);
        }
        const std::string expected = utf8::HelpFailureDisplay(
            Utf8(page), SystemSentence(placed ? ERROR_NO_ASSOCIATION : ERROR_FILE_NOT_FOUND));
        for (const char* request : {"F1", "F1 again", "Help = F1"}) {
            SCOPED_TRACE(std::string(request) + (placed ? ", page there" : ", no page"));
            const BoxCatcher catcher(form_->Handle());
            if (request[0] == 'F') {
                PressF1(*form_, Control("ENum"));
            } else {
                ClickPanel(Control("Panel4"));
            }
            ASSERT_EQ(seenBoxes.size(), 1u);
            EXPECT_EQ(seenBoxes[0].caption, L"Trisym");
            EXPECT_EQ(Utf8(seenBoxes[0].text), expected);
            EXPECT_TRUE(seenBoxes[0].icon);
            EXPECT_FALSE(seenBoxes[0].cancelButton);
            EXPECT_FALSE(seenBoxes[0].ownerEnabled);
        }
    }
    EXPECT_TRUE(IsWindowEnabled(form_->Handle()));
    SetWindowTextW(Control("ENum"), L"5");
    PressEnter(Control("ENum"));
    EXPECT_EQ(WindowText(Control("PTri")), L"  =   1I1,I1");
    EXPECT_EQ(ClipboardText(), L"1I1");
}

}  // namespace
}  // namespace trisym::win32
