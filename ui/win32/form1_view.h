// The main window as the shared carry-out sees it (view.h): its edit
// fields, prompt panels and hidden Edit1, found by name, and its message
// boxes. The order of the steps is the shared layer's; here is only how
// Win32 takes each one.
#pragma once

#include <string>
#include <string_view>

#include "platform/win32/win32_api.h"
#include "ui/shared/view.h"
#include "ui/win32/form_builder.h"

namespace trisym::win32 {

class Form1View final : public ui::View {
public:
    // `window` owns the message boxes; `controls` are its controls by name.
    Form1View(HWND window, FormControls& controls) : window_(window), controls_(controls) {}

    [[nodiscard]] std::string FieldText(std::string_view field) const override;
    void ShowMessage(const ui::Message& message) override;
    void SetCaption(std::string_view panel, std::string_view text) override;
    void ClearField(std::string_view field) override;
    void FocusField(std::string_view field) override;
    void CopyThroughEdit1(std::string_view text) override;

private:
    HWND window_;
    FormControls& controls_;
};

}  // namespace trisym::win32
