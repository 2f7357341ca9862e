// TForm1: the main window. Two input areas stacked on one spot (one per
// conversion direction), the menu that switches between them, the button
// panels, Enter and F1. Its handlers read the fields, ask the shared
// command layer, and carry out what it says.
#pragma once

#include <string>
#include <string_view>

#include "ui/shared/conversion_mode.h"
#include "ui/shared/view.h"
#include "ui/win32/action_keys.h"
#include "ui/win32/edit_keys.h"
#include "ui/win32/form_builder.h"
#include "ui/win32/form_window.h"

namespace trisym::win32 {

class TForm1 final : public FormWindow, private EditKeyHandler, private ui::View {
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
    void ActGoExecute();
    void ActGoFExecute();
    void ActHelpExecute();
    void Panel1Click();
    void Panel2Click();

    // What carrying out a conversion's outcome takes of this window.
    [[nodiscard]] std::string FieldText(std::string_view field) const override;
    void ShowMessage(const ui::Message& message) override;
    void SetCaption(std::string_view panel, std::string_view text) override;
    void ClearField(std::string_view field) override;
    void FocusField(std::string_view field) override;
    void CopyThroughEdit1(std::string_view text) override;

    AcceleratorTable shortcuts_;
    ui::ConversionMode conversionMode_ = ui::ConversionMode::DecimalToTernary;
    bool activated_ = false;
    HWND savedFocus_ = nullptr;  // the control to give the focus back to on reactivation
};

// The one main window, while it exists.
extern TForm1* Form1;

}  // namespace trisym::win32
