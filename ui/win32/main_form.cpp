// The main window's handlers.
#include "ui/win32/main_form.h"

#include <string>

#include "platform/win32/wide_text.h"
#include "platform/win32/win32_error.h"
#include "ui/shared/carry_out.h"
#include "ui/shared/routing.h"
#include "ui/win32/command_ids.h"
#include "ui/win32/explanation_form.h"
#include "ui/win32/help_command.h"

namespace trisym::win32 {

// Turns the main window's messages into calls on the shared form and carries out the commands
// behind them. Menu choices, button clicks and shortcuts arrive as WM_COMMAND and go to form_; the
// command overrides run a conversion, open the help page or the explanation window, or destroy the
// window. Activation and deactivation share savedFocus_. Messages can arrive before the controls
// and form_ exist, so the activation paths test for both.
TForm1* Form1 = nullptr;

namespace {

Menu CreateMainMenu(const ui::FormDescription& form) {
    Menu menu(Checked(CreateMenu(), "CreateMenu"));
    for (const ui::MenuItemDescription& item : form.menu) {
        Checked(AppendMenuW(menu.get(), MF_STRING, ModeId(item.mode), Wide(item.caption).c_str()), "AppendMenuW");
    }
    return menu;
}

}  // namespace

TForm1::TForm1() : FormWindow(ui::MainFormDescription()) {
    // The order matters: the controls are children of the window, view_ keeps a reference to them,
    // and form_ is given view_.
    CreateFormWindow(nullptr, WS_OVERLAPPEDWINDOW, CreateMainMenu(description_));
    CreateControls();
    view_ = std::make_unique<Win32MainFormView>(Handle(), Controls());
    // The cast is made here because the commands base is private, so make_unique could not convert
    // to it. view_ is declared before form_ and so is destroyed after it.
    form_ = std::make_unique<ui::MainForm>(*view_, static_cast<ui::MainFormCommands&>(*this), description_);
    for (const ui::ControlDescription* field : ui::TabCycle(description_)) {
        RouteEditKeys(Controls().Window(field->name), *this);
    }
    shortcuts_ = CreateActionAccelerators(description_.actions);
}

// Messages sent during the destruction still reach this class's HandleMessage while form_ and
// view_ are alive.
TForm1::~TForm1() { DestroyFormWindow(); }

void TForm1::Show(int showCommand) {
    ShowWindow(Handle(), showCommand);
    UpdateWindow(Handle());
}

bool TForm1::TranslateShortcut(MSG& message) {
    const HWND window = Handle();
    if (!shortcuts_ || window == nullptr || !IsWindowEnabled(window)) {
        return false;
    }
    // Messages of other top-level windows keep their keys; IsChild also accepts controls nested
    // inside panels.
    if (message.hwnd != window && !IsChild(window, message.hwnd)) {
        return false;
    }
    // A match is sent as WM_COMMAND with a high word of 1, so the command has already run through
    // HandleMessage when this returns.
    return TranslateAcceleratorW(window, shortcuts_.get(), &message) != 0;
}

namespace {

// Posted to itself when restored: the window is seen.
constexpr UINT SeenMessage = WM_APP + 1;

}  // namespace

LRESULT TForm1::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ACTIVATE:
            OnActivate(LOWORD(wParam) != WA_INACTIVE, HIWORD(wParam) != 0);
            // DefWindowProcW is skipped, as it would move the focus to the window itself after
            // OnActivate has placed it.
            return 0;
        case WM_SIZE:
            // Restored while active (started minimised, shown from the
            // taskbar): Wine activates the window again once restored, but
            // no activation need come. Asked after the restoring is done,
            // when the system has set its own focus.
            if ((wParam == SIZE_RESTORED || wParam == SIZE_MAXIMIZED) && GetActiveWindow() == Handle()) {
                PostMessageW(Handle(), SeenMessage, 0, 0);
            }
            break;
        case SeenMessage:
            // Asked again, since the window may have been deactivated or minimised while the
            // message was queued.
            if (GetActiveWindow() == Handle() && !IsIconic(Handle()) && HasControls() && form_ != nullptr) {
                form_->Activate();
            }
            return 0;
        case WM_COMMAND: {
            const WORD id = LOWORD(wParam);
            // A zero lParam rules out notifications from controls, which carry their window handle
            // there.
            if (const auto mode = ModeOfId(id); mode && lParam == 0) {
                form_->ChooseMode(*mode);
                return 0;
            }
            // 0: a menu item or a button panel's click, 1: a shortcut.
            if (const auto command = CommandOfId(id); command && HIWORD(wParam) <= 1) {
                // Edit notifications such as EN_CHANGE (0x0300) have a larger high word and go on
                // to the base class.
                form_->Run(*command);
                return 0;
            }
            break;
        }
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return FormWindow::HandleMessage(message, wParam, lParam);
}

// The focus goes back where it was when the window is active again, after a
// message box, the explanation window or another program.
void TForm1::OnActivate(bool active, bool minimised) {
    const HWND window = Handle();
    if (!active) {
        const HWND focus = GetFocus();
        // A focus outside this window leaves the earlier saved control in place.
        if (focus != nullptr && IsChild(window, focus)) {
            savedFocus_ = focus;
        }
        return;
    }
    // True from the form ends the activation here, without giving back the saved focus.
    if (HasControls() && form_ != nullptr && form_->Activate(minimised)) {
        return;
    }
    SetFocus(savedFocus_ != nullptr && IsWindow(savedFocus_) ? savedFocus_ : window);
}

void TForm1::FormActivate() { form_->Activate(); }

void TForm1::FieldKeyPress(HWND field, int character) {
    if (const ui::ControlDescription* description = Controls().DescriptionOf(field)) {
        form_->KeyPress(description->name, character);
    }
}

void TForm1::TabFrom(HWND field, bool backwards) {
    const ui::ControlDescription* current = Controls().DescriptionOf(field);
    const std::string_view from = current != nullptr ? current->name : std::string_view();
    SetFocus(Controls().Window(form_->NextInTabCycle(from, backwards)));
}

// False for a window that is not in the description, and while the controls or form_ do not exist
// yet.
bool TForm1::LiesBehind(HWND control) const {
    const ui::ControlDescription* description = HasControls() ? Controls().DescriptionOf(control) : nullptr;
    return description != nullptr && form_ != nullptr && form_->LiesBehind(description->name);
}

void TForm1::DecimalToTernary() { ActGoExecute(); }

void TForm1::TernaryToDecimal() { ActGoFExecute(); }

void TForm1::OpenHelp() { ActHelpExecute(); }

void TForm1::OpenExplanation() { Panel1Click(); }

void TForm1::EndProgram() { Panel2Click(); }

void TForm1::ActGoExecute() { ui::RunConversion(ui::Command::DecimalToTernary, *view_); }

void TForm1::ActGoFExecute() { ui::RunConversion(ui::Command::TernaryToDecimal, *view_); }

void TForm1::ActHelpExecute() { OpenHelpPage(); }

void TForm1::Panel1Click() {
    const HWND focus = GetFocus();
    {
        // A fresh window each time (it sets Form2 while it lives).
        const auto explanation = std::make_unique<TForm2>(Handle());
        // Returns when the explanation is closed; the block then destroys its window before the
        // focus is set back.
        explanation->ShowModal();
    }
    if (focus != nullptr && IsWindow(focus)) {
        SetFocus(focus);
    }
}

// WM_DESTROY is handled within this call and posts the quit message; the TForm1 object itself
// stays.
void TForm1::Panel2Click() { DestroyWindow(Handle()); }

}  // namespace trisym::win32
