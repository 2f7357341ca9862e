// Which user event leads where, whatever the toolkit: Enter in the edit
// fields by mode, the menu's mode switches, the focus at activation.
#pragma once

#include <string_view>

#include "ui/shared/command.h"
#include "ui/shared/control_names.h"
#include "ui/shared/conversion_mode.h"
#include "ui/shared/form_description.h"

namespace trisym::ui {

// The character a key press of Enter produces; Ctrl+Enter produces another.
inline constexpr int EnterCharacter = 13;

// ENumKeyPress / EFKeyPress: the command a typed character runs in that
// field, given the mode (Command::None for every other character, or for
// Enter in the field of the other mode).
Command KeyPressCommand(const ControlDescription& field, int character, ConversionMode mode);

// What a mode looks like: the area sent to the back (so the other one is
// seen) and the field that gets the focus.
struct ModeView {
    std::string_view areaToBack;
    std::string_view areaInFront;
    std::string_view focus;
};
ModeView ViewOf(ConversionMode mode, const FormDescription& form = MainFormDescription());

// FormActivate of the main window: the field that gets the focus, whatever
// the mode.
inline constexpr std::string_view ActivationFocus = names::DecimalField;

// Tab and Shift+Tab: the control after (or before) `current` in the tab
// cycle of the form, going round; the cycle's first control when `current`
// is not in it.
std::string_view NextInTabCycle(std::string_view current, bool backwards,
                                const FormDescription& form = MainFormDescription());

}  // namespace trisym::ui
