// The main window's handlers.
#include "ui/win32/trisym1.h"

#include <string>

#include "platform/win32/wide_text.h"
#include "platform/win32/win32_error.h"
#include "ui/shared/carry_out.h"
#include "ui/shared/routing.h"
#include "ui/win32/command_ids.h"
#include "ui/win32/help_command.h"
#include "ui/win32/trisym2.h"

namespace trisym::win32 {

// Turns the main window's messages into commands and carries them out. Menu choices switch the
// conversion mode through ShowMode, while button panels, shortcuts and keys typed in the fields
// meet in Execute, which hands the form to ui::RunCommand as the receiver. conversionMode_ carries
// the mode from ShowMode to the key handling, and savedFocus_ carries the focused control from
// deactivation to the next activation. The constructor creates the window before its controls, and
// the controls before the view and key routing that use them.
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
    CreateFormWindow(nullptr, WS_OVERLAPPEDWINDOW, CreateMainMenu(description_));
    CreateControls();
    view_ = std::make_unique<Form1View>(Handle(), Controls());
    for (const ui::ControlDescription* field : ui::TabCycle(description_)) {
        RouteEditKeys(Controls().Window(field->name), *this);
    }
    shortcuts_ = CreateActionAccelerators(description_.actions);
}

// The window goes here and not in the base destructor, while HandleMessage still reaches this
// class and its members exist.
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
    // Keys meant for windows other than this one and its children stay theirs.
    if (message.hwnd != window && !IsChild(window, message.hwnd)) {
        return false;
    }
    // The key reaches HandleMessage as WM_COMMAND before this call returns, so a translated
    // message must not be dispatched again.
    return TranslateAcceleratorW(window, shortcuts_.get(), &message) != 0;
}

LRESULT TForm1::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ACTIVATE:
            OnActivate(LOWORD(wParam) != WA_INACTIVE);
            return 0;
        case WM_COMMAND: {
            const WORD id = LOWORD(wParam);
            // lParam is 0 for a menu item but holds the window handle in a control's notification,
            // so a control with the same id cannot switch the mode.
            if (const auto mode = ModeOfId(id); mode && lParam == 0) {
                *mode == ui::ConversionMode::DecimalToTernary ? FClick() : DClick();
                return 0;
            }
            // 0: a menu item or a button panel's click, 1: a shortcut.
            if (const auto command = CommandOfId(id); command && HIWORD(wParam) <= 1) {
                Execute(*command);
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
void TForm1::OnActivate(bool active) {
    const HWND window = Handle();
    if (!active) {
        const HWND focus = GetFocus();
        if (focus != nullptr && IsChild(window, focus)) {
            savedFocus_ = focus;
        }
        return;
    }
    // An activation before the controls exist leaves activated_ false, so FormActivate still runs
    // once, at the first activation that finds them.
    if (!activated_ && HasControls()) {
        activated_ = true;
        FormActivate();
        return;
    }
    // The saved control may have been destroyed meanwhile; the window itself then takes the focus.
    SetFocus(savedFocus_ != nullptr && IsWindow(savedFocus_) ? savedFocus_ : window);
}

void TForm1::FormActivate() { SetFocus(Controls().Window(ui::ActivationFocus)); }

void TForm1::FClick() { ShowMode(ui::ConversionMode::DecimalToTernary); }

void TForm1::DClick() { ShowMode(ui::ConversionMode::TernaryToDecimal); }

void TForm1::ShowMode(ui::ConversionMode mode) {
    const ui::ModeView view = ui::ViewOf(mode, description_);
    // Sending one area to the bottom uncovers the other on the same spot; the flags make the zero
    // position and size ignored.
    SetWindowPos(Controls().Window(view.areaToBack), HWND_BOTTOM, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetFocus(Controls().Window(view.focus));
    conversionMode_ = mode;
}

void TForm1::FieldKeyPress(HWND field, int character) {
    if (const ui::ControlDescription* description = Controls().DescriptionOf(field)) {
        Execute(ui::KeyPressCommand(*description, character, conversionMode_));
    }
}

void TForm1::TabFrom(HWND field, bool backwards) {
    const ui::ControlDescription* current = Controls().DescriptionOf(field);
    const std::string_view from = current != nullptr ? current->name : std::string_view();
    SetFocus(Controls().Window(ui::NextInTabCycle(from, backwards, description_)));
}

void TForm1::Execute(ui::Command command) { ui::RunCommand(command, *this); }

void TForm1::ActGoExecute() { ui::RunConversion(ui::Command::ActGo, *view_); }

void TForm1::ActGoFExecute() { ui::RunConversion(ui::Command::ActGoF, *view_); }

void TForm1::ActHelpExecute() { OpenHelpPage(); }

void TForm1::Panel1Click() {
    // Taken before the explanation window opens, because that window moves the focus. The inner
    // scope destroys it before the focus is put back.
    const HWND focus = GetFocus();
    {
        // A fresh window each time (it sets Form2 while it lives).
        const auto explanation = std::make_unique<TForm2>(Handle());
        explanation->ShowModal();
    }
    if (focus != nullptr && IsWindow(focus)) {
        SetFocus(focus);
    }
}

// WM_DESTROY is handled during this call and posts the quit message that ends the message loop.
void TForm1::Panel2Click() { DestroyWindow(Handle()); }

}  // namespace trisym::win32
