// Routing, read off the main window's description.
#include "ui/shared/routing.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace trisym::ui {

// Answers routing questions from the form description and the arguments alone, keeping no state. A
// key press gives a command only when the control is an edit field, the character is 13 and the
// field's own mode is the current one. ViewOf finds the field that converts in a mode and derives
// both areas from it, and NextInTabCycle steps round the list that TabCycle builds.
Command KeyPressCommand(const ControlDescription& field, int character, ConversionMode mode) {
    if (field.kind != ControlKind::Edit || character != EnterCharacter || field.enterMode != mode) {
        return Command::None;
    }
    return field.enter;
}

ModeView ViewOf(ConversionMode mode, const FormDescription& form) {
    // The field that converts in this mode, its area, and the other area.
    ModeView view;
    // Must run before the next loop, which needs areaInFront to tell the other area apart. If
    // several fields matched, the last one would win.
    for (const ControlDescription& control : form.controls) {
        if (control.kind == ControlKind::Edit && control.enter != Command::None && control.enterMode == mode) {
            view.focus = control.name;
            view.areaInFront = control.parent;
        }
    }
    for (const ControlDescription& control : form.controls) {
        if (control.kind == ControlKind::Area && control.name != view.areaInFront) {
            view.areaToBack = control.name;
        }
    }
    // A wrong description stops here instead of handing empty names to the view.
    if (view.focus.empty() || view.areaToBack.empty()) {
        throw std::logic_error("the form has no area for this mode");
    }
    return view;
}

std::string_view NextInTabCycle(std::string_view current, bool backwards, const FormDescription& form) {
    const auto cycle = TabCycle(form);
    if (cycle.empty()) {
        throw std::logic_error("the form has no tab stop");
    }
    const auto it = std::find_if(cycle.begin(), cycle.end(), [current](const ControlDescription* control) {
        return control->name == current;
    });
    if (it == cycle.end()) {
        return cycle.front()->name;
    }
    const std::size_t count = cycle.size();
    const auto index = static_cast<std::size_t>(it - cycle.begin());
    // Going back adds count - 1 rather than subtracting 1, since the unsigned index would wrap
    // below zero: with 4 stops, index 0 goes to (0 + 3) % 4 = 3, and forwards index 3 goes to 4 %
    // 4 = 0.
    return cycle[(backwards ? index + count - 1 : index + 1) % count]->name;
}

}  // namespace trisym::ui
