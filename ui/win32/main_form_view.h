// The main window as the shared carry-out sees it (ui/shared/main_form_view.h): its edit
// fields, prompt panels and hidden Edit1, found by name, and its message
// boxes. The order of the steps is the shared layer's; here is only how
// Win32 takes each one.
#pragma once

#include <string>
#include <string_view>

#include "ui/shared/main_form_view.h"
#include "ui/win32/form_builder.h"
#include "ui/win32/win32_api.h"

namespace trisym::win32 {

class Win32MainFormView final : public ui::MainFormView {
public:
    // `window` owns the message boxes; `controls` are its controls by name.
    Win32MainFormView(HWND window, FormControls& controls) : window_(window), controls_(controls) {}

    [[nodiscard]] std::string FieldText(std::string_view field) const override;
    void ShowMessage(const ui::Message& message) override;
    void SetCaption(std::string_view panel, std::string_view text) override;
    void ClearField(std::string_view field) override;
    void FocusField(std::string_view field) override;
    void CopyToClipboard(std::string_view text) override;
    void SendToBack(std::string_view area) override;

private:
    HWND window_;
    FormControls& controls_;
};

}  // namespace trisym::win32
