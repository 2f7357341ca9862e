// Where the windows go on the screen and what their frames offer: every
// window lies inside the work area whatever the DPI (at the DPI the forms
// were drawn for it keeps its described size, centred); the explanation
// window, modal, has no minimise button and goes and comes back with the
// main window; and the main window's first focus comes when it is first
// seen, after a minimised start too. Run at 96 dpi and at 144 dpi on a
// screen too small for the explanation window's described size
// (TRISYM_EXPECT_DPI names the DPI the prefix was given, so a run that did
// not get it fails).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "tests/ui/win32/window_test_support.h"
#include "ui/win32/dpi.h"
#include "ui/win32/explanation_form.h"

using namespace trisym::test_support;  // NOLINT: the window fixture and its helpers

namespace trisym::win32 {
namespace {

int ExpectedDpi() {
    wchar_t value[16] = {};
    const DWORD length = GetEnvironmentVariableW(L"TRISYM_EXPECT_DPI", value, 16);
    return length > 0 && length < 16 ? std::wcstol(value, nullptr, 10) : DesignDpi;
}

RECT WorkArea(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    return monitor.rcWork;
}

int Width(const RECT& rect) { return rect.right - rect.left; }
int Height(const RECT& rect) { return rect.bottom - rect.top; }

// Inside the work area, as large as described where that fits and as large
// as the work area where not, centred where it fits and at the work area's
// edge where not.
void ExpectPlacedInside(HWND window, const ui::FormDescription& form) {
    const int dpi = WindowDpi(window);
    EXPECT_EQ(dpi, ExpectedDpi()) << "the prefix's DPI did not reach the program";
    RECT outer{};
    GetWindowRect(window, &outer);
    const RECT work = WorkArea(window);
    const int width = std::min(Scale(form.outer.width, dpi), Width(work));
    const int height = std::min(Scale(form.outer.height, dpi), Height(work));
    EXPECT_EQ(Width(outer), width) << form.caption << " at " << dpi << " dpi";
    EXPECT_EQ(Height(outer), height) << form.caption << " at " << dpi << " dpi";
    EXPECT_GE(outer.left, work.left) << form.caption;
    EXPECT_GE(outer.top, work.top) << form.caption;
    EXPECT_LE(outer.right, work.right) << form.caption;
    EXPECT_LE(outer.bottom, work.bottom) << form.caption;
    EXPECT_LE(std::abs((outer.left - work.left) - (work.right - outer.right)), 1) << form.caption;
    EXPECT_LE(std::abs((outer.top - work.top) - (work.bottom - outer.bottom)), 1) << form.caption;
}

// What the explanation window is like while it is open, taken from inside
// its modal showing, which the last step ends.
struct ExplanationProbe {
    HWND owner = nullptr;
    int step = 0;
    LONG style = 0;
    bool shown = false;
    bool hiddenWithOwner = false;
    bool backWithOwner = false;
};
ExplanationProbe probe;

void CALLBACK ProbeExplanation(HWND, UINT, UINT_PTR timer, DWORD) {
    if (Form2 == nullptr) {
        return;
    }
    const HWND window = Form2->Handle();
    switch (probe.step++) {
        case 0:
            probe.style = GetWindowLongW(window, GWL_STYLE);
            probe.shown = IsWindowVisible(window) != FALSE;
            // What a taskbar click or Win+M does to the main window.
            ShowWindow(probe.owner, SW_MINIMIZE);
            break;
        case 1:
            probe.hiddenWithOwner = IsWindowVisible(window) == FALSE;
            ShowWindow(probe.owner, SW_RESTORE);
            break;
        default:
            probe.backWithOwner = IsWindowVisible(window) != FALSE && IsIconic(probe.owner) == FALSE;
            KillTimer(nullptr, timer);
            SendMessageW(window, WM_CLOSE, 0, 0);
            break;
    }
}

class WindowPlacement : public MainWindow {
protected:
    static void SetUpTestSuite() {
        // As the program's manifest asks: the windows at the screen's DPI,
        // not scaled by the system.
        SetProcessDPIAware();
        MainWindow::SetUpTestSuite();
    }
};

TEST_F(WindowPlacement, TheMainWindowLiesInsideTheWorkArea) {
    ExpectPlacedInside(form_->Handle(), ui::MainFormDescription());
}

// A control's place in its window's client area.
RECT InClient(HWND control) {
    RECT bounds{};
    GetWindowRect(control, &bounds);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&bounds), 2);
    return bounds;
}

bool Within(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// Inside the work area; where the window is smaller than described, its
// controls scroll, and scrolled to the far corner its text and its button
// are wholly in view; where it has its size, it has no scroll bar.
TEST_F(WindowPlacement, TheExplanationWindowLiesInsideTheWorkAreaAndScrollsToAllItHolds) {
    const TForm2 explanation(form_->Handle());
    const HWND window = explanation.Handle();
    ExpectPlacedInside(window, ui::ExplanationFormDescription());
    ShowWindow(window, SW_SHOWNA);
    SendMessageW(window, WM_ACTIVATE, WA_ACTIVE, 0);  // its text comes with the activation
    Pump();
    const HWND label = explanation.Controls().Window("Label1");
    const HWND button = explanation.Controls().Window("Panel2");
    RECT outer{};
    GetWindowRect(window, &outer);
    const int dpi = WindowDpi(window);
    const bool cut = Width(outer) < Scale(ui::ExplanationFormDescription().outer.width, dpi) ||
                     Height(outer) < Scale(ui::ExplanationFormDescription().outer.height, dpi);
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    EXPECT_EQ((style & (WS_HSCROLL | WS_VSCROLL)) != 0, cut) << "scroll bars, at " << dpi << " dpi";
    EXPECT_EQ(cut, dpi > DesignDpi) << "the 144 dpi screen is to be too small for the described size";
    SendMessageW(window, WM_HSCROLL, SB_RIGHT, 0);
    SendMessageW(window, WM_VSCROLL, SB_BOTTOM, 0);
    RECT client{};
    GetClientRect(window, &client);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(window, SB_HORZ, &info);
    EXPECT_TRUE(Within(InClient(button), client))
        << "the button is not wholly in view: " << InClient(button).left << ".." << InClient(button).right << " "
        << InClient(button).bottom << " in " << client.right << "x" << client.bottom << ", scroll " << info.nPos
        << " of " << info.nMax << " page " << info.nPage;
    const RECT text = InClient(label);
    EXPECT_LE(text.right, client.right) << "the text's end is not in view";
    EXPECT_GT(text.right - text.left, 0);
    SendMessageW(window, WM_HSCROLL, SB_LEFT, 0);
    SendMessageW(window, WM_VSCROLL, SB_TOP, 0);
    const RECT start = InClient(label);
    EXPECT_EQ(start.left, Scale(24, dpi)) << "not back at the start";
    EXPECT_EQ(start.top, Scale(40, dpi));
}

TEST_F(WindowPlacement, TheExplanationWindowHasNoMinimiseButtonAndGoesWithTheMainWindow) {
    probe = ExplanationProbe{form_->Handle()};
    {
        TForm2 explanation(form_->Handle());
        SetTimer(nullptr, 0, 300, ProbeExplanation);
        explanation.ShowModal();
    }
    ASSERT_GE(probe.step, 3) << "the probe did not run inside the modal showing";
    EXPECT_TRUE(probe.shown);
    EXPECT_EQ(probe.style & WS_MINIMIZEBOX, 0) << "a minimise button";
    EXPECT_NE(probe.style & WS_SYSMENU, 0) << "no close button";
    EXPECT_NE(probe.style & WS_CAPTION, 0) << "no title bar";
    EXPECT_TRUE(probe.hiddenWithOwner) << "still shown with the main window minimised";
    EXPECT_TRUE(probe.backWithOwner) << "not back with the main window";
    EXPECT_TRUE(IsWindowEnabled(form_->Handle()));
}

// However the program starts, the focus is in ENum the first time the
// window is seen active: started minimised (as `start /min` does), it is
// there once the window is restored, as the taskbar restores it; later
// activations leave it where it was.
TEST(FirstActivation, PutsTheFocusInENumWhenTheWindowIsFirstSeen) {
    RegisterClassesOnce();
    for (const int show : {SW_SHOWMINIMIZED, SW_SHOWNORMAL, SW_SHOWMAXIMIZED}) {
        TForm1 form;
        form.Show(show);
        Pump();
        const HWND enumField = form.Controls().Window("ENum");
        const HWND ternaryField = form.Controls().Window("EF");
        if (show == SW_SHOWMINIMIZED) {
            ASSERT_TRUE(IsIconic(form.Handle()));
            SendMessageW(form.Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
            Pump();
            ASSERT_FALSE(IsIconic(form.Handle()));
        }
        EXPECT_EQ(GetFocus(), enumField) << "show command " << show;
        // Once: the focus moved on stays after the window is active again.
        SetFocus(ternaryField);
        SendMessageW(form.Handle(), WM_ACTIVATE, WA_INACTIVE, 0);
        SendMessageW(form.Handle(), WM_ACTIVATE, WA_ACTIVE, 0);
        EXPECT_EQ(GetFocus(), ternaryField) << "show command " << show;
        ShowWindow(form.Handle(), SW_MINIMIZE);
        SendMessageW(form.Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
        Pump();
        EXPECT_NE(GetFocus(), enumField) << "restored again, show command " << show;
    }
}

}  // namespace
}  // namespace trisym::win32
