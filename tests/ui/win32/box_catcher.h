// Catches the message boxes a test brings up as they are activated, notes
// what they show and closes them with OK.
#pragma once

#include <string>
#include <vector>

#include "ui/win32/wide_text.h"
#include "ui/win32/win32_api.h"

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

inline LRESULT CALLBACK CatchBox(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
        const auto box = reinterpret_cast<HWND>(wParam);
        wchar_t className[16] = {};
        GetClassNameW(box, className, 16);
        if (std::wstring(className) == L"#32770") {
            SeenBox seen;
            seen.caption = win32::WindowText(box);
            if (HWND text = GetDlgItem(box, 0xFFFF)) {
                seen.text = win32::WindowText(text);
            }
            // The icon's static (20 on Windows, 1088 in Wine) holds an icon only
            // when the box has one.
            for (const int id : {20, 1088}) {
                if (HWND icon = GetDlgItem(box, id)) {
                    seen.icon = seen.icon || SendMessageW(icon, STM_GETICON, 0, 0) != 0;
                }
            }
            seen.cancelButton = GetDlgItem(box, IDCANCEL) != nullptr;
            seen.ownerEnabled = IsWindowEnabled(boxOwner) != FALSE;
            seenBoxes.push_back(seen);
            PostMessageW(box, WM_COMMAND, IDOK, 0);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

class BoxCatcher {
public:
    explicit BoxCatcher(HWND owner) : hook_(SetWindowsHookExW(WH_CBT, CatchBox, nullptr, GetCurrentThreadId())) {
        seenBoxes.clear();
        boxOwner = owner;
    }
    ~BoxCatcher() { UnhookWindowsHookEx(hook_); }
    BoxCatcher(const BoxCatcher&) = delete;
    BoxCatcher& operator=(const BoxCatcher&) = delete;

private:
    HHOOK hook_;
};

}  // namespace trisym::test_support
