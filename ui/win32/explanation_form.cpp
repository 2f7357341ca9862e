// The explanation window and its modal showing.
#include "ui/win32/explanation_form.h"

#include "ui/shared/control_names.h"
#include "ui/shared/text_fit.h"
#include "ui/shared/texts.h"
#include "ui/win32/command_ids.h"

namespace trisym::win32 {

TForm2* Form2 = nullptr;

TForm2::TForm2(HWND owner) : FormWindow(ui::ExplanationFormDescription()), owner_(owner) {
    // Modal, as the system's dialogs are: no minimise button, so it cannot be
    // put away while the main window waits for it.
    CreateFormWindow(owner, WS_OVERLAPPEDWINDOW & ~WS_MINIMIZEBOX, Menu{});
    CreateControls();
    // A face wider than the one the window was drawn for is drawn smaller.
    Controls().FitLabel(ui::names::ExplanationLabel, ui::ExplanationLabelRoom(description_));
    Form2 = this;
}

TForm2::~TForm2() {
    if (Form2 == this) {
        Form2 = nullptr;
    }
    DestroyFormWindow();
}

void TForm2::ShowModal() {
    closed_ = false;
    const bool ownerWasEnabled = owner_ != nullptr && !EnableWindow(owner_, FALSE);
    ShowWindow(Handle(), SW_SHOW);
    MSG message;
    while (!closed_) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got <= 0) {
            if (got == 0) {
                PostQuitMessage(static_cast<int>(message.wParam));  // for the outer loop
            }
            break;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // The owner first, so the activation goes back to it, not elsewhere.
    if (ownerWasEnabled) {
        EnableWindow(owner_, TRUE);
        SetActiveWindow(owner_);
    }
    ShowWindow(Handle(), SW_HIDE);
}

LRESULT TForm2::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ACTIVATE:
            if (LOWORD(wParam) != WA_INACTIVE && !activated_ && HasControls()) {
                activated_ = true;
                FormActivate();
            }
            break;
        case WM_CLOSE:  // the system close button ends the showing like "Закрыть"
            Close();
            return 0;
        case WM_COMMAND:
            if (CommandOfId(LOWORD(wParam)) == ui::Command::CloseExplanation && HIWORD(wParam) == BN_CLICKED) {
                Panel2Click();
                return 0;
            }
            break;
        case WM_CTLCOLORSTATIC: {
            // Label1: window-text colour on the form's silver.
            const auto dc = reinterpret_cast<HDC>(wParam);
            SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
            SetBkMode(dc, TRANSPARENT);
            return reinterpret_cast<LRESULT>(BackgroundBrush());
        }
        default:
            break;
    }
    return FormWindow::HandleMessage(message, wParam, lParam);
}

void TForm2::FormActivate() { Controls().SetCaption(ui::names::ExplanationLabel, ui::texts::ExplanationText); }

void TForm2::Panel2Click() { Close(); }

}  // namespace trisym::win32
