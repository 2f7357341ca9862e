// What the main form asks of a front-end's window: the few steps only its
// toolkit can take. Each front-end implements it once; when and in which
// order the steps are taken is the shared layer's (main_form.h,
// carry_out.h).
#pragma once

#include <string>
#include <string_view>

#include "ui/shared/conversion_commands.h"

namespace trisym::ui {

class MainFormView {
public:
    MainFormView() = default;
    MainFormView(const MainFormView&) = delete;
    MainFormView& operator=(const MainFormView&) = delete;
    virtual ~MainFormView() = default;

    // The text of an edit field, in UTF-8.
    [[nodiscard]] virtual std::string FieldText(std::string_view field) const = 0;
    // A modal message box with one OK button and no icon; returns when the
    // user has closed it (or, in a window whose boxes do not wait, at once).
    virtual void ShowMessage(const Message& message) = 0;
    virtual void SetCaption(std::string_view panel, std::string_view text) = 0;
    virtual void ClearField(std::string_view field) = 0;
    virtual void FocusField(std::string_view field) = 0;
    // Puts the text on the system clipboard (the windows carry it through
    // the hidden Edit1: select all, then copy).
    virtual void CopyToClipboard(std::string_view text) = 0;
    // Sends an input area behind the other one, so that the other is seen.
    virtual void SendToBack(std::string_view area) = 0;
};

}  // namespace trisym::ui
