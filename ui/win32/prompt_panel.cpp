// Flat panel painting.
#include "prompt_panel.h"

#include "panel_look.h"
#include "wide_text.h"

namespace trisym::win32 {

namespace {

int TextWidth(HDC dc, HFONT font, const std::wstring& text) {
    const HGDIOBJ oldFont = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, oldFont);
    return size.cx;
}

// The look's font, or a smaller one of the same face when the caption would
// not fit (where the system's font is wider than the one designed for).
Font FittingFont(HDC dc, HFONT font, const std::wstring& caption, int width) {
    LOGFONTW logFont{};
    GetObjectW(font, sizeof logFont, &logFont);
    Font smaller;
    for (LONG height = logFont.lfHeight;
         height < -8 && TextWidth(dc, smaller ? smaller.get() : font, caption) > width;) {
        logFont.lfHeight = ++height;
        logFont.lfWidth = 0;
        smaller.reset(CreateFontIndirectW(&logFont));
    }
    return smaller;
}

void Paint(HWND panel) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(panel, &paint);
    RECT rect;
    GetClientRect(panel, &rect);
    if (const PanelLook* look = LookOf(panel)) {
        FillRect(dc, &rect, look->background.get());
        if (look->font) {
            const std::wstring caption = WindowText(panel);
            const Font smaller = FittingFont(dc, look->font.get(), caption, rect.right - rect.left);
            const HGDIOBJ oldFont = SelectObject(dc, smaller ? smaller.get() : look->font.get());
            SetTextColor(dc, look->textColour);
            SetBkMode(dc, TRANSPARENT);
            // One line, leading spaces kept: they are part of the prompts.
            DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &rect,
                      DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
            SelectObject(dc, oldFont);
        }
    }
    EndPaint(panel, &paint);
}

LRESULT CALLBACK PromptPanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_NCCREATE:
            KeepLook(panel, lParam);
            break;
        case WM_PAINT:
            Paint(panel);
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_SETTEXT: {
            const LRESULT result = DefWindowProcW(panel, message, wParam, lParam);
            InvalidateRect(panel, nullptr, FALSE);
            return result;
        }
        default:
            break;
    }
    return DefWindowProcW(panel, message, wParam, lParam);
}

}  // namespace

void RegisterPromptPanelClass(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = PromptPanelProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = PromptPanelClass;
    RegisterClassExW(&windowClass);
}

}  // namespace trisym::win32
