// Prints what the visible top-level windows of the desktop show, for the
// shell tests that walk another program's windows (an installer's pages)
// under Wine and have no other way to read their controls. In UTF-8, one
// line each:
//   window<TAB>CAPTION
//   control<TAB>CLASS<TAB>STATE<TAB>TEXT   for each visible control in it
// STATE is "checked" or "unchecked" for a check box or radio button, else
// "-". Line breaks inside a text are shown as " / ".
// With --click TEXT it instead clicks the visible button of that text (its
// "&" aside) in the visible window that also shows SHOWING somewhere, as a
// person's click would, and fails when there is none: a box is answered
// whatever has the keyboard focus.
// With --restore CAPTION it restores the minimised window of that caption
// as the taskbar does (the system command "Restore").
// Usage: window_texts.exe [--click TEXT SHOWING | --restore CAPTION]
#include <string>
#include <string_view>

#include "platform/win32/wide_text.h"
#include "platform/win32/win32_api.h"
#include "ui/win32/window_text.h"

namespace {

// A window's text, asked of the window itself: GetWindowText would give a
// control of another process's only its caption (an edit box's text is
// none).
std::wstring Text(HWND window) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length)) {
        return {};
    }
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                             SMTO_ABORTIFHUNG, 2000, &copied)) {
        return {};
    }
    text.resize(copied);
    return text;
}

std::string OneLine(std::wstring_view text) {
    std::string line = trisym::win32::Utf8(text);
    std::string result;
    for (char c : line) {
        if (c == '\r') {
            continue;
        }
        if (c == '\n') {
            result += " / ";
        } else {
            result += c;
        }
    }
    return result;
}

std::wstring ClassName(HWND window) {
    wchar_t name[256] = {};
    const int length = GetClassNameW(window, name, 256);
    return std::wstring(name, length > 0 ? static_cast<std::size_t>(length) : 0);
}

std::string ButtonState(HWND control) {
    if (ClassName(control) != L"Button") {
        return "-";
    }
    const auto type = static_cast<UINT>(GetWindowLongPtrW(control, GWL_STYLE)) & BS_TYPEMASK;
    switch (type) {
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE:
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON: {
            DWORD_PTR state = 0;
            SendMessageTimeoutW(control, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 2000, &state);
            return state == BST_CHECKED ? "checked" : "unchecked";
        }
        default:
            return "-";
    }
}

void Write(std::string_view line) {
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD written = 0;
    WriteFile(out, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    WriteFile(out, "\n", 1, &written, nullptr);
}

BOOL CALLBACK PrintControl(HWND control, LPARAM) {
    if (IsWindowVisible(control)) {
        Write("control\t" + trisym::win32::Utf8(ClassName(control)) + "\t" + ButtonState(control) + "\t" +
              OneLine(Text(control)));
    }
    return TRUE;
}

BOOL CALLBACK PrintWindow(HWND window, LPARAM) {
    if (IsWindowVisible(window)) {
        Write("window\t" + OneLine(Text(window)));
        EnumChildWindows(window, PrintControl, 0);
    }
    return TRUE;
}

// What --click looks for, and the button found.
struct ClickTarget {
    std::wstring button;
    std::wstring showing;
    HWND found = nullptr;
    bool shows = false;
};

std::wstring WithoutAmpersands(std::wstring text) {
    std::erase(text, L'&');
    return text;
}

BOOL CALLBACK FindButton(HWND control, LPARAM target) {
    auto& click = *reinterpret_cast<ClickTarget*>(target);
    if (!IsWindowVisible(control)) {
        return TRUE;
    }
    const std::wstring text = Text(control);
    if (text.find(click.showing) != std::wstring::npos) {
        click.shows = true;
    }
    if (click.found == nullptr && ClassName(control) == L"Button" && WithoutAmpersands(text) == click.button) {
        click.found = control;
    }
    return TRUE;
}

BOOL CALLBACK ClickIn(HWND window, LPARAM target) {
    auto& click = *reinterpret_cast<ClickTarget*>(target);
    if (!IsWindowVisible(window)) {
        return TRUE;
    }
    ClickTarget inside{click.button, click.showing};
    EnumChildWindows(window, FindButton, reinterpret_cast<LPARAM>(&inside));
    if (inside.shows && inside.found != nullptr) {
        click.found = inside.found;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc == 4 && std::wstring_view(argv[1]) == L"--click") {
        ClickTarget click{argv[2], argv[3]};
        EnumWindows(ClickIn, reinterpret_cast<LPARAM>(&click));
        if (click.found == nullptr) {
            Write("no such button");
            return 1;
        }
        PostMessageW(click.found, BM_CLICK, 0, 0);
        return 0;
    }
    if (argc == 3 && std::wstring_view(argv[1]) == L"--restore") {
        const HWND window = FindWindowW(nullptr, argv[2]);
        if (window == nullptr || !IsIconic(window)) {
            Write(window == nullptr ? "no such window" : "not minimised");
            return 1;
        }
        PostMessageW(window, WM_SYSCOMMAND, SC_RESTORE, 0);
        return 0;
    }
    EnumWindows(PrintWindow, 0);
    return 0;
}
