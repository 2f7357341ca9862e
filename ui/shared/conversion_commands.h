// The two conversion commands: from the text of the mode's edit field to
// everything the window must then do. They touch no window, but they are
// not pure: the conversions they call write the module's digit store. The
// front-ends carry an outcome out in a fixed order: show the message (modal)
// if there is one; then set the panel's caption, clear the field, move the
// focus to it and copy to the clipboard, each where the outcome asks for it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace trisym::ui {

struct Message {
    std::string_view text{};
    std::string_view caption{};  // may be empty

    friend bool operator==(const Message&, const Message&) = default;
};

struct CommandOutcome {
    std::optional<Message> message{};        // shown first; the rest waits for it to close
    std::optional<std::string> panelText{};  // new caption of the mode's prompt panel
    bool clearField = false;                 // empty the mode's edit field
    bool focusField = false;                 // move the focus to the mode's edit field
    std::optional<std::string> clipboard{};  // replaces the clipboard's content

    friend bool operator==(const CommandOutcome&, const CommandOutcome&) = default;
};

// ActGo: the integer field's text (UTF-8) to its ternary line in PTri.
CommandOutcome DecimalToTernaryCommand(std::string_view fieldText);

// ActGoF: the ternary field's text (UTF-8) to its decimal line in PanelF.
CommandOutcome TernaryToDecimalCommand(std::string_view fieldText);

}  // namespace trisym::ui
