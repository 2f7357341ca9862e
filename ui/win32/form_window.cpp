// Window class and placement shared by both forms.
#include "ui/win32/form_window.h"

#include <algorithm>

#include "platform/win32/wide_text.h"
#include "platform/win32/win32_error.h"
#include "ui/win32/dpi.h"
#include "ui/win32/fonts.h"
#include "ui/win32/guarded_message.h"

namespace trisym::win32 {

namespace {

constexpr wchar_t FormClass[] = L"TrisymForm";

RECT WorkAreaOf(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor)) {
        return monitor.rcWork;
    }
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return work;
}

}  // namespace

FormWindow::FormWindow(const ui::FormDescription& description)
    : description_(description),
      background_(Checked(CreateSolidBrush(ColourOf(description.background)), "CreateSolidBrush")) {}

FormWindow::~FormWindow() { DestroyFormWindow(); }

void FormWindow::DestroyFormWindow() {
    if (window_ != nullptr && IsWindow(window_)) {
        DestroyWindow(window_);
    }
}

void FormWindow::RegisterFormClass(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hIcon = LoadIconW(instance, L"IDI_ICON1");
    windowClass.lpszClassName = FormClass;
    Checked(RegisterClassExW(&windowClass), "RegisterClassExW");
}

void FormWindow::CreateFormWindow(HWND owner, DWORD style, Menu menu) {
    const std::wstring caption = Wide(description_.caption);
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    Checked(CreateWindowExW(0, FormClass, caption.c_str(), style | WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, owner, menu.get(), instance, this),
            "CreateWindowExW");
    (void)menu.release();  // the window's now; it goes with the window
    // The DPI is known once the window exists.
    const int dpi = WindowDpi(window_);
    const int width = Scale(description_.outer.width, dpi);
    const int height = Scale(description_.outer.height, dpi);
    SetWindowPos(window_, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CentreOnWorkArea();
}

void FormWindow::CentreOnWorkArea() {
    RECT outer{};
    GetWindowRect(window_, &outer);
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    const RECT work = WorkAreaOf(window_);
    // A window larger than the work area keeps its top left corner on it.
    const int left = std::max(work.left, work.left + (work.right - work.left - width) / 2);
    const int top = std::max(work.top, work.top + (work.bottom - work.top - height) / 2);
    SetWindowPos(window_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::CreateControls() {
    controls_ = std::make_unique<FormControls>(window_, description_, WindowDpi(window_));
}

LRESULT FormWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_DPICHANGED: {
            if (controls_) {
                controls_->ApplyDpi(HIWORD(wParam));
            }
            const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
            SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                         suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        case WM_ERASEBKGND: {
            RECT rect;
            GetClientRect(window_, &rect);
            FillRect(reinterpret_cast<HDC>(wParam), &rect, background_.get());
            return 1;
        }
        default:
            break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT CALLBACK FormWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* form = static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (form == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        form->window_ = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return GuardedMessage(window, message, wParam, lParam,
                          [form](HWND, UINT formMessage, WPARAM formWParam, LPARAM formLParam) {
                              return form->HandleMessage(formMessage, formWParam, formLParam);
                          });
}

}  // namespace trisym::win32
