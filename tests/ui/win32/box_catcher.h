// Catches the message boxes a test brings up as they are activated, notes
// what they show and closes them with OK. What a box shows is read again as
// it goes: a box without an owner, the first window of its program, is
// activated before its text, icon and buttons are set.
#pragma once

#include <string>
#include <vector>

#include "platform/win32/wide_text.h"
#include "platform/win32/win32_api.h"
#include "platform/win32/win32_error.h"
#include "ui/win32/window_handles.h"
#include "ui/win32/window_text.h"

namespace trisym::test_support {

// What a box showed, and whether its owner took input meanwhile.
struct SeenBox {
    std::wstring caption;
    std::wstring text;
    bool icon = false;
    bool cancelButton = false;
    bool ownerEnabled = true;
};
inline std::vector<SeenBox> seenBoxes;
inline HWND boxOwner = nullptr;
inline HWND lastBox = nullptr;  // the box of seenBoxes.back() while it is there

inline void ReadBox(HWND box, SeenBox& seen) {
    seen.caption = win32::WindowText(box);
    if (HWND text = GetDlgItem(box, 0xFFFF)) {
        seen.text = win32::WindowText(text);
    }
    // The icon's static (20 on Windows, 1088 in Wine) holds an icon only
    // when the box has one.
    seen.icon = false;
    for (const int id : {20, 1088}) {
        if (HWND icon = GetDlgItem(box, id)) {
            seen.icon = seen.icon || SendMessageW(icon, STM_GETICON, 0, 0) != 0;
        }
    }
    seen.cancelButton = GetDlgItem(box, IDCANCEL) != nullptr;
}

inline LRESULT CALLBACK CatchBox(int code, WPARAM wParam, LPARAM lParam) {
    const auto window = reinterpret_cast<HWND>(wParam);
    if (code == HCBT_ACTIVATE) {
        wchar_t className[16] = {};
        GetClassNameW(window, className, 16);
        if (std::wstring(className) == L"#32770") {
            SeenBox seen;
            ReadBox(window, seen);
            seen.ownerEnabled = IsWindowEnabled(boxOwner) != FALSE;
            seenBoxes.push_back(seen);
            lastBox = window;
            PostMessageW(window, WM_COMMAND, IDOK, 0);
        }
    } else if (code == HCBT_DESTROYWND && window == lastBox && lastBox != nullptr) {
        ReadBox(window, seenBoxes.back());
        lastBox = nullptr;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

class BoxCatcher {
public:
    explicit BoxCatcher(HWND owner)
        : hook_(win32::Checked(SetWindowsHookExW(WH_CBT, CatchBox, nullptr, GetCurrentThreadId()),
                               "SetWindowsHookExW")) {
        seenBoxes.clear();
        boxOwner = owner;
        lastBox = nullptr;
    }

private:
    win32::WindowsHook hook_;
};

}  // namespace trisym::test_support
