// The main form as the shared carry-out sees it (ui/shared/main_form_view.h), over its page
// elements. A browser's modal box does not wait: ShowMessage opens it and
// returns at once, and the form carries out the rest when the page says the
// box was closed (carry_out.h's two halves), so the order stays the same.
#pragma once

#include <string>
#include <string_view>

#include "ui/shared/main_form_view.h"

namespace trisym::web {

class WebMainFormView final : public ui::MainFormView {
public:
    [[nodiscard]] std::string FieldText(std::string_view field) const override;
    // Opens the modal box and returns at once.
    void ShowMessage(const ui::Message& message) override;
    void SetCaption(std::string_view panel, std::string_view text) override;
    void ClearField(std::string_view field) override;
    void FocusField(std::string_view field) override;
    void CopyToClipboard(std::string_view text) override;
    void SendToBack(std::string_view area) override;
};

}  // namespace trisym::web
