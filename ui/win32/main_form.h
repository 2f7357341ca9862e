// TForm1: the main window. Two input areas stacked on one spot (one per
// conversion direction), the menu that switches between them, the button
// panels, Enter and F1. What the form does is the shared layer's
// (ui::MainForm); this class translates the window's messages into it and
// carries out what only Win32 can do.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ui/shared/command_dispatch.h"
#include "ui/shared/conversion_mode.h"
#include "ui/shared/main_form.h"
#include "ui/win32/action_keys.h"
#include "ui/win32/edit_keys.h"
#include "ui/win32/form_builder.h"
#include "ui/win32/form_window.h"
#include "ui/win32/main_form_view.h"

namespace trisym::win32 {

class TForm1 final : public FormWindow, private EditKeyHandler, private ui::MainFormCommands {
public:
    TForm1();
    ~TForm1() override;

    void Show(int showCommand);

    // The F1 shortcut, for the message loop: true when the message was the
    // shortcut of an action and has been carried out.
    bool TranslateShortcut(MSG& message);

    [[nodiscard]] bool LiesBehind(HWND control) const override;

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnActivate(bool active, bool minimised);

    void FormActivate();

    // ENumKeyPress and EFKeyPress.
    void FieldKeyPress(HWND field, int character) override;
    void TabFrom(HWND field, bool backwards) override;

    // Execute handlers of the actions, and the panels' handlers that do
    // more than run one.
    void ActGoExecute();
    void ActGoFExecute();
    void ActHelpExecute();
    void Panel1Click();
    void Panel2Click();

    // What each command does here.
    void DecimalToTernary() override;
    void TernaryToDecimal() override;
    void OpenHelp() override;
    void OpenExplanation() override;
    void EndProgram() override;

    std::unique_ptr<Win32MainFormView> view_;  // the shared form's view of this window
    std::unique_ptr<ui::MainForm> form_;
    AcceleratorTable shortcuts_;
    HWND savedFocus_ = nullptr;  // the control to give the focus back to on reactivation
};

// The one main window, while it exists.
extern TForm1* Form1;

}  // namespace trisym::win32
