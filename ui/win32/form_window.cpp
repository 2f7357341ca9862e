// Window class and placement shared by both forms.
#include "ui/win32/form_window.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

#include "ui/win32/dpi.h"
#include "ui/win32/fonts.h"
#include "ui/win32/guarded_message.h"
#include "ui/win32/wide_text.h"
#include "ui/win32/win32_error.h"
#include "ui/win32/window_class.h"

namespace trisym::win32 {

namespace {

// Also how OfControl recognises a window whose user data is a FormWindow.
constexpr wchar_t FormClass[] = L"TrisymForm";

// The part of the window's monitor not covered by the taskbar, in screen coordinates; it need not
// start at 0,0. If the monitor cannot be queried, the primary monitor's work area is used.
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

// May be called repeatedly: destroying the window makes Procedure clear window_, so the next call
// does nothing. A derived class calls it in its own destructor so that its HandleMessage override
// still receives the closing messages; by the time of ~FormWindow only the base version would run.
void FormWindow::DestroyFormWindow() {
    if (window_ != nullptr && IsWindow(window_)) {
        DestroyWindow(window_);
    }
}

void FormWindow::RegisterFormClass(HINSTANCE instance) {
    RegisterWindowClass(instance, Procedure, LoadCursorW(nullptr, IDC_ARROW), FormClass,
                        LoadIconW(instance, L"IDI_ICON1"));
}

// Must come before CreateControls. The last argument hands this object to Procedure, which sets
// window_ during WM_NCCREATE, so window_ is valid as soon as CreateWindowExW returns.
void FormWindow::CreateFormWindow(HWND owner, DWORD style, Menu menu) {
    const std::wstring caption = Wide(description_.caption);
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    Checked(CreateWindowExW(0, FormClass, caption.c_str(), style | WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, owner, menu.get(), instance, this),
            "CreateWindowExW");
    (void)menu.release();  // the window's now; it goes with the window
    // The DPI is known once the window exists. A window larger than its
    // work area at this DPI is made as large as the work area, no larger,
    // so that its title bar and its edges stay on screen.
    const int dpi = WindowDpi(window_);
    const RECT work = WorkAreaOf(window_);
    // For example, an outer width of 800 at 144 dpi asks for 1200; on a work area 1024 wide the
    // window gets 1024, and UpdateScrolling makes the rest reachable.
    const int width = std::min(Scale(description_.outer.width, dpi), static_cast<int>(work.right - work.left));
    const int height = std::min(Scale(description_.outer.height, dpi), static_cast<int>(work.bottom - work.top));
    SetWindowPos(window_, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CentreOnWorkArea();
}

// Halves the free space on each axis: a window 800 wide on a work area from 0 to 1920 starts at
// 560.
void FormWindow::CentreOnWorkArea() {
    RECT outer{};
    GetWindowRect(window_, &outer);
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    const RECT work = WorkAreaOf(window_);
    // A window larger than the work area keeps its top left corner on it.
    const int left = std::max(work.left, work.left + (work.right - work.left - width) / 2);
    // Without the lower bound, a window 1200 high on a work area 1040 high would start at -80,
    // with its title bar off the screen.
    const int top = std::max(work.top, work.top + (work.bottom - work.top - height) / 2);
    SetWindowPos(window_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::HideOwnedWindows() {
    // Windows hides them itself (they are then no longer visible here);
    // Wine leaves them on screen.
    const auto hide = [](HWND window, LPARAM form) -> BOOL {
        auto* self = reinterpret_cast<FormWindow*>(form);
        // Only windows visible now are recorded, so one that was already hidden is not shown by
        // the restore.
        if (GetWindow(window, GW_OWNER) == self->window_ && IsWindowVisible(window)) {
            ShowWindow(window, SW_HIDE);
            self->hiddenOwned_.push_back(window);
        }
        // Goes on with the enumeration; FALSE would stop it at the first window.
        return TRUE;
    };
    EnumThreadWindows(GetCurrentThreadId(), hide, reinterpret_cast<LPARAM>(this));
}

void FormWindow::ShowOwnedWindows() {
    for (const HWND window : hiddenOwned_) {
        // A recorded window may have been destroyed while the form was minimised and its handle
        // given to another window, so the owner is checked too.
        if (IsWindow(window) && GetWindow(window, GW_OWNER) == window_) {
            ShowWindow(window, SW_SHOW);
        }
    }
    // Emptied so that later size changes do not show these windows again.
    hiddenOwned_.clear();
}

// Needs the window from CreateFormWindow. Any WM_SIZE before this point finds no controls, so the
// scroll bars get their first update here.
void FormWindow::CreateControls() {
    controls_ = std::make_unique<FormControls>(window_, description_, WindowDpi(window_));
    UpdateScrolling();
}

SIZE FormWindow::ContentSize() const {
    // The client area the form was described with, at this DPI: its outer
    // size less the frame (title bar, borders, menu bar) of a window of this
    // style without scroll bars.
    const int dpi = WindowDpi(window_);
    RECT frame{};
    const auto style = static_cast<DWORD>(GetWindowLongW(window_, GWL_STYLE)) & ~(WS_HSCROLL | WS_VSCROLL);
    // Starting from an empty rectangle, this returns the frame alone, with negative left and top.
    // Borders of 8 on each side give -8 and 8, so an outer width of 800 at 96 dpi leaves 784 for
    // the content.
    AdjustWindowRectEx(&frame, style, GetMenu(window_) != nullptr,
                       static_cast<DWORD>(GetWindowLongW(window_, GWL_EXSTYLE)));
    return SIZE{Scale(description_.outer.width, dpi) - (frame.right - frame.left),
                Scale(description_.outer.height, dpi) - (frame.bottom - frame.top)};
}

void FormWindow::UpdateScrolling() {
    // SetScrollInfo can show or hide a bar, which resizes the client area and brings WM_SIZE back
    // here; the flag stops that recursion. A minimised window has no client area to measure, so
    // its scroll position is left alone.
    if (updatingScrolling_ || !controls_ || IsIconic(window_)) {
        return;
    }
    updatingScrolling_ = true;
    const SIZE content = ContentSize();
    // Twice: a scroll bar that comes takes room from the other direction.
    for (int pass = 0; pass < 2; ++pass) {
        RECT client{};
        GetClientRect(window_, &client);
        // The second number is how much of the content does not fit; it is zero or negative when
        // everything does.
        const std::pair<int, int> bars[] = {{SB_HORZ, static_cast<int>(content.cx) - client.right},
                                            {SB_VERT, static_cast<int>(content.cy) - client.bottom}};
        for (const auto& [bar, hidden] : bars) {
            const int page = bar == SB_HORZ ? client.right : client.bottom;
            // A reference into scrolled_, so the value set by ScrollContent is the one written to
            // the scroll bar below.
            LONG& position = bar == SB_HORZ ? scrolled_.x : scrolled_.y;
            // Pulls the content back when the window has grown: with content 784 and client 700,
            // at most 84 can be hidden, so an offset of 100 becomes 84. When everything fits, it
            // becomes 0.
            const int wanted = std::clamp(static_cast<int>(position), 0, std::max(hidden, 0));
            if (wanted != position) {
                ScrollContent(bar, wanted);
            }
            SCROLLINFO info{};
            info.cbSize = sizeof info;
            info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
            // The range is inclusive and starts at 0, so content 784 gives 783. With a page of 700
            // the last position is 783 + 1 - 700 = 84, exactly the hidden part. A page of 784 or
            // more removes the bar.
            info.nMax = (bar == SB_HORZ ? content.cx : content.cy) - 1;
            info.nPage = static_cast<UINT>(std::max(page, 0));
            info.nPos = position;
            SetScrollInfo(window_, bar, &info, TRUE);  // gone when all is seen
        }
    }
    updatingScrolling_ = false;
}

// Turns a scroll bar request into a new offset, limits it to the range and moves the controls. The
// horizontal request names also serve the vertical bar, because Windows gives the up, down, top
// and bottom requests the same values.
void FormWindow::ScrollBy(int bar, int request) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(window_, bar, &info);
    const int line = Scale(16, WindowDpi(window_));
    // The largest useful offset, from the range and page set by UpdateScrolling.
    const int last = info.nMax + 1 - static_cast<int>(info.nPage);
    int position = info.nPos;
    switch (request) {
        case SB_LINELEFT:
            position -= line;
            break;
        case SB_LINERIGHT:
            position += line;
            break;
        case SB_PAGELEFT:
            position -= static_cast<int>(info.nPage);
            break;
        case SB_PAGERIGHT:
            position += static_cast<int>(info.nPage);
            break;
        case SB_LEFT:
            position = 0;
            break;
        case SB_RIGHT:
            position = last;
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            // Read from the scroll info because the message itself carries only 16 bits of the
            // position.
            position = info.nTrackPos;
            break;
        default:
            // Other requests, such as the end of a scroll, move nothing.
            return;
    }
    ScrollContent(bar, std::clamp(position, 0, std::max(last, 0)));
    // Windows does not move the thumb by itself, so it is set to the offset after limiting.
    SetScrollPos(window_, bar, bar == SB_HORZ ? scrolled_.x : scrolled_.y, TRUE);
}

// Stores the new offset and moves the controls by the difference; setting the scroll bar is the
// caller's part. Going from 0 to 84 gives -84, which moves the controls left or up.
void FormWindow::ScrollContent(int bar, int position) {
    LONG& current = bar == SB_HORZ ? scrolled_.x : scrolled_.y;
    const int by = current - position;
    current = position;
    // Each control moves (ScrollWindowEx would leave those of a window not
    // yet shown where they are).
    for (HWND child = GetWindow(window_, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT bounds{};
        GetWindowRect(child, &bounds);
        // GetWindowRect gives screen coordinates, but SetWindowPos takes a child's position in its
        // parent's client area. Only direct children are visited; controls inside an area move
        // with it.
        MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&bounds), 2);
        SetWindowPos(child, nullptr, bounds.left + (bar == SB_HORZ ? by : 0),
                     bounds.top + (bar == SB_VERT ? by : 0), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    InvalidateRect(window_, nullptr, TRUE);
}

// The base handling for every form; a derived class passes on the messages it does not finish
// itself.
LRESULT FormWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_DPICHANGED: {
            // The message can arrive before CreateControls; the window is then only moved and
            // resized.
            if (controls_) {
                controls_->ApplyDpi(HIWORD(wParam));
                scrolled_ = {};  // laid out anew from the top left corner
            }
            const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
            // The rectangle Windows suggests for the new DPI. A change of size sends WM_SIZE,
            // which updates the scroll bars for the controls just laid out.
            SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                         suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        case WM_SIZE:
            if (wParam == SIZE_MINIMIZED) {
                HideOwnedWindows();
            } else if (wParam == SIZE_RESTORED || wParam == SIZE_MAXIMIZED) {
                ShowOwnedWindows();
                UpdateScrolling();
            }
            break;
        case WM_HSCROLL:
        case WM_VSCROLL:
            if (lParam == 0) {  // the window's own scroll bar
                ScrollBy(message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam));
                return 0;
            }
            break;
        case WM_ERASEBKGND: {
            RECT rect;
            GetClientRect(window_, &rect);
            FillRect(reinterpret_cast<HDC>(wParam), &rect, background_.get());
            // Tells Windows that the background is painted, so it does not erase it again.
            return 1;
        }
        default:
            break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

// Finds the form a control belongs to, through any areas between them. Returns nullptr for a null
// control, or when the top-level window is not of the form class.
const FormWindow* FormWindow::OfControl(HWND control) {
    const HWND root = control != nullptr ? GetAncestor(control, GA_ROOT) : nullptr;
    // One character longer than FormClass with its zero. GetClassNameW cuts long names to the
    // buffer, and the spare place keeps a longer name that begins the same from comparing equal.
    wchar_t className[std::size(FormClass) + 1] = {};
    if (root == nullptr || GetClassNameW(root, className, static_cast<int>(std::size(className))) == 0 ||
        std::wstring_view(className) != FormClass) {
        return nullptr;
    }
    return reinterpret_cast<const FormWindow*>(GetWindowLongPtrW(root, GWLP_USERDATA));
}

// Connects the window to its FormWindow through the user data and passes messages to the virtual
// HandleMessage.
LRESULT CALLBACK FormWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* form = static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        // Set here, not after CreateWindowExW returns, because HandleMessage already uses window_
        // for the messages sent during creation.
        form->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // True for messages sent before WM_NCCREATE, such as WM_GETMINMAXINFO, and for those after
    // WM_NCDESTROY.
    if (form == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    // The window's last message: both links are cut, so no later call reaches the object through
    // the window or the window through the object.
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
