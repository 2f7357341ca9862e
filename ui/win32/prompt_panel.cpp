// Flat panel painting.
#include "ui/win32/prompt_panel.h"

#include <limits>

#include "ui/shared/text_fit.h"
#include "ui/win32/guarded_message.h"
#include "ui/win32/panel_look.h"
#include "ui/win32/scoped_handles.h"
#include "ui/win32/wide_text.h"

namespace trisym::win32 {

namespace {

int TextWidth(HDC dc, HFONT font, const std::wstring& text) {
    const ScopedSelect selected(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

// The look's font, or a smaller one of the same face when the caption would
// not fit (where the system's font is wider than the one designed for).
Font FittingFont(HDC dc, HFONT font, const std::wstring& caption, int width) {
    LOGFONTW logFont{};
    GetObjectW(font, sizeof logFont, &logFont);
    const int designed = logFont.lfHeight < 0 ? -logFont.lfHeight : logFont.lfHeight;
    auto fontOf = [&logFont](int pixels) {
        LOGFONTW smaller = logFont;
        smaller.lfHeight = -pixels;
        smaller.lfWidth = 0;
        return Font(Checked(CreateFontIndirectW(&smaller), "CreateFontIndirectW"));
    };
    const int pixels = ui::FittingPixelSize(designed, {width, std::numeric_limits<int>::max()}, [&](int size) {
        const Font candidate = size == designed ? Font{} : fontOf(size);
        return ui::Size{TextWidth(dc, candidate ? candidate.get() : font, caption), 0};
    });
    return pixels == designed ? Font{} : fontOf(pixels);
}

void Paint(HWND panel) {
    const ScopedPaint paint(panel);
    const HDC dc = paint.Get();
    RECT rect;
    GetClientRect(panel, &rect);
    if (const PanelLook* look = LookOf(panel)) {
        FillRect(dc, &rect, look->background.get());
        if (look->font) {
            const std::wstring caption = WindowText(panel);
            const Font smaller = FittingFont(dc, look->font.get(), caption, rect.right - rect.left);
            // Leading spaces kept: they are part of the prompts.
            DrawCaption(dc, rect, *look, smaller ? smaller.get() : look->font.get(), caption, DT_LEFT);
        }
    }
}

LRESULT PromptPanelMessage(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    if (const auto result = CommonPanelMessage(panel, message, wParam, lParam)) {
        return *result;
    }
    if (message == WM_PAINT) {
        Paint(panel);
        return 0;
    }
    return DefWindowProcW(panel, message, wParam, lParam);
}

LRESULT CALLBACK PromptPanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    return GuardedMessage(panel, message, wParam, lParam, PromptPanelMessage);
}

}  // namespace

void RegisterPromptPanelClass(HINSTANCE instance) {
    RegisterPanelClass(instance, PromptPanelProc, IDC_ARROW, PromptPanelClass);
}

}  // namespace trisym::win32
