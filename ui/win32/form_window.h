// A top-level window of the program with its message handler as a virtual
// member. Every message runs inside the exception guard: an exception never
// leaves a handler, it is shown by the standard exception display and the
// program goes on. The background is the form's colour; the controls come
// from the form's description and follow DPI changes.
#pragma once

#include <memory>
#include <vector>

#include "ui/shared/form_description.h"
#include "ui/win32/form_builder.h"
#include "ui/win32/scoped_handles.h"
#include "ui/win32/win32_api.h"

namespace trisym::win32 {

class FormWindow {
public:
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    HWND Handle() const { return window_; }
    // The controls by the names of the description (the form's published
    // fields).
    const FormControls& Controls() const { return *controls_; }
    FormControls& Controls() { return *controls_; }

    static void RegisterFormClass(HINSTANCE instance);

    // The form a control of the program lies on, or null.
    static const FormWindow* OfControl(HWND control);
    // Whether the control lies in an area behind another one, there but seen
    // by no one; a form without such areas has none.
    [[nodiscard]] virtual bool LiesBehind(HWND /*control*/) const { return false; }

protected:
    explicit FormWindow(const ui::FormDescription& description);
    // Destroys the window if it is still there.
    virtual ~FormWindow();

    // Creates the window at its outer size for its DPI, no larger than the
    // work area, centred on it (at its edge where it is as large), not yet
    // shown. `owner` and `menu` may be null; the window takes
    // the menu.
    void CreateFormWindow(HWND owner, DWORD style, Menu menu);

    // Centres the window at its present size on its monitor's work area.
    void CentreOnWorkArea();

    // Creates the child controls of the description (after the window).
    void CreateControls();
    bool HasControls() const { return controls_ != nullptr; }

    // Messages not handled here go to DefWindowProcW.
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    // For destructors of derived forms: the window goes while their members
    // (fonts, controls) are still there.
    void DestroyFormWindow();

    HBRUSH BackgroundBrush() const { return background_.get(); }

    const ui::FormDescription& description_;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    // A window it owns (the explanation window over the main window) goes
    // when it is minimised and comes back when it is restored.
    void HideOwnedWindows();
    void ShowOwnedWindows();

    // A window smaller than the client area it was described with (kept
    // inside a small work area) scrolls its controls, with scroll bars that
    // are there only then.
    SIZE ContentSize() const;
    void UpdateScrolling();
    void ScrollBy(int bar, int request);
    void ScrollContent(int bar, int position);

    HWND window_ = nullptr;
    Brush background_;
    std::unique_ptr<FormControls> controls_;
    std::vector<HWND> hiddenOwned_;
    POINT scrolled_{};  // how far the controls are scrolled
    bool updatingScrolling_ = false;
};

}  // namespace trisym::win32
