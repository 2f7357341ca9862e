// Which field each conversion command reads and which prompt panel it
// writes: data beside the form description, so no front-end names them.
#pragma once

#include <span>
#include <string_view>

#include "ui/shared/command.h"
#include "ui/shared/conversion_commands.h"

namespace trisym::ui {

struct ConversionBinding {
    Command command = Command::None;
    std::string_view field{};  // the edit field the command reads, cleared and focused as it says
    std::string_view panel{};  // the prompt panel that shows its prompt or result
    CommandOutcome (*run)(std::string_view fieldText) = nullptr;
};

// ActGo and ActGoF.
std::span<const ConversionBinding> ConversionBindings();

// The binding of a conversion command, or nullptr for any other command.
const ConversionBinding* BindingOf(Command command);
// The binding that reads this field, or that writes this panel; nullptr for
// any other control.
const ConversionBinding* BindingOfField(std::string_view field);
const ConversionBinding* BindingOfPanel(std::string_view panel);

}  // namespace trisym::ui
