// What the window tests share: the expected texts, the executable's
// folder, a message pump, the clipboard's text, and the main window fixture
// (one window per program run, since showing and destroying one costs Wine
// seconds without a window manager; each test starts from the state at
// start-up).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "tests/ui/win32/expected_texts.h"
#include "ui/win32/command_ids.h"
#include "ui/win32/form_builder.h"
#include "ui/win32/form_window.h"
#include "ui/win32/main_form.h"
#include "ui/win32/scoped_handles.h"
#include "ui/win32/wide_text.h"

namespace trisym::test_support {

inline void RegisterClassesOnce() {
    static const bool registered = [] {
        win32::FormWindow::RegisterFormClass(GetModuleHandleW(nullptr));
        win32::RegisterControlClasses(GetModuleHandleW(nullptr));
        return true;
    }();
    (void)registered;
}

// The folder of this test's executable, with its final "\\".
inline std::wstring ExecutableFolder() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    folder.resize(folder.find_last_of(L'\\') + 1);
    return folder;
}

inline void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

inline std::wstring ClipboardText() {
    const win32::ScopedClipboard clipboard;
    const HANDLE data = clipboard.IsOpen() ? GetClipboardData(CF_UNICODETEXT) : nullptr;
    if (data == nullptr) {
        return {};
    }
    const win32::ScopedGlobalLock<const wchar_t> chars(data);
    return chars.Get() != nullptr ? std::wstring(chars.Get()) : std::wstring();
}

// True when `upper` lies in front of `lower` among the same parent's children.
inline bool InFrontOf(HWND upper, HWND lower) {
    for (HWND window = GetWindow(upper, GW_HWNDNEXT); window != nullptr; window = GetWindow(window, GW_HWNDNEXT)) {
        if (window == lower) {
            return true;
        }
    }
    return false;
}

inline void PressEnter(HWND field) { SendMessageW(field, WM_CHAR, L'\r', 0); }

inline void ChooseMode(const win32::TForm1& form, ui::ConversionMode mode) {
    SendMessageW(form.Handle(), WM_COMMAND, MAKEWPARAM(win32::ModeId(mode), 0), 0);
}

class MainWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterClassesOnce();
        form_ = std::make_unique<win32::TForm1>();
        form_->Show(SW_SHOWNORMAL);
        Pump();
    }
    static void TearDownTestSuite() { form_.reset(); }

    void SetUp() override {
        ChooseMode(*form_, ui::ConversionMode::DecimalToTernary);
        for (const ui::ControlDescription& control : ui::MainFormDescription().controls) {
            if (control.kind == ui::ControlKind::Edit || control.kind == ui::ControlKind::PromptPanel) {
                form_->Controls().SetCaption(control.name, control.caption);
            }
        }
        Pump();
    }

    static HWND Control(std::string_view name) { return form_->Controls().Window(name); }

    inline static std::unique_ptr<win32::TForm1> form_;
};

}  // namespace trisym::test_support
