// TForm1: the main window. Two input areas stacked on one spot (one per
// conversion direction), the menu that switches between them, the button
// panels, Enter and F1. Its handlers read the fields, ask the shared
// command layer, and carry out what it says.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ui/shared/command_dispatch.h"
#include "ui/shared/conversion_mode.h"
#include "ui/win32/action_keys.h"
#include "ui/win32/edit_keys.h"
#include "ui/win32/form1_view.h"
#include "ui/win32/form_builder.h"
#include "ui/win32/form_window.h"

namespace trisym::win32 {

class TForm1 final : public FormWindow, private EditKeyHandler, private ui::MainFormCommands {
public:
    TForm1();
    ~TForm1() override;

    void Show(int showCommand);

    // The F1 shortcut, for the message loop: true when the message was the
    // shortcut of an action and has been carried out.
    bool TranslateShortcut(MSG& message);

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnActivate(bool active);

    void FormActivate();
    void FClick();
    void DClick();
    void ShowMode(ui::ConversionMode mode);

    // ENumKeyPress and EFKeyPress.
    void FieldKeyPress(HWND field, int character) override;
    void TabFrom(HWND field, bool backwards) override;

    void Execute(ui::Command command);
    void ActGoExecute() override;
    void ActGoFExecute() override;
    void ActHelpExecute() override;
    void Panel1Click() override;
    void Panel2Click() override;

    std::unique_ptr<Form1View> view_;  // the carry-out's view of this window
    AcceleratorTable shortcuts_;
    ui::ConversionMode conversionMode_ = ui::ConversionMode::DecimalToTernary;
    bool activated_ = false;
    HWND savedFocus_ = nullptr;  // the control to give the focus back to on reactivation
};

// The one main window, while it exists.
extern TForm1* Form1;

}  // namespace trisym::win32
