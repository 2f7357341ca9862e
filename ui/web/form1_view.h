// The main form as the shared carry-out sees it (view.h), over its page
// elements. A browser's modal box does not wait: ShowMessage opens it and
// returns at once, and the form carries out the rest when the page says the
// box was closed (carry_out.h's two halves), so the order stays the same.
#pragma once

#include <string>
#include <string_view>

#include "ui/shared/view.h"

namespace trisym::web {

class Form1View final : public ui::View {
public:
    [[nodiscard]] std::string FieldText(std::string_view field) const override;
    // Opens the modal box and returns at once.
    void ShowMessage(const ui::Message& message) override;
    void SetCaption(std::string_view panel, std::string_view text) override;
    void ClearField(std::string_view field) override;
    void FocusField(std::string_view field) override;
    void CopyThroughEdit1(std::string_view text) override;
};

}  // namespace trisym::web
