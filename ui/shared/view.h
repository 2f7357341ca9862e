// What a front-end's window does when a command's outcome is carried out:
// the few steps only its toolkit can take. Each front-end implements it once;
// the order of the steps is the shared layer's (carry_out.h).
#pragma once

#include <string>
#include <string_view>

#include "ui/shared/conversion_commands.h"

namespace trisym::ui {

class View {
public:
    View() = default;
    View(const View&) = delete;
    View& operator=(const View&) = delete;
    virtual ~View() = default;

    // The text of an edit field, in UTF-8.
    [[nodiscard]] virtual std::string FieldText(std::string_view field) const = 0;
    // A modal message box with one OK button and no icon; returns when the
    // user has closed it.
    virtual void ShowMessage(const Message& message) = 0;
    virtual void SetCaption(std::string_view panel, std::string_view text) = 0;
    virtual void ClearField(std::string_view field) = 0;
    virtual void FocusField(std::string_view field) = 0;
    // Puts the text into the hidden Edit1, selects all of it and copies the
    // selection to the clipboard.
    virtual void CopyThroughEdit1(std::string_view text) = 0;
};

}  // namespace trisym::ui
