// The main form's behaviour, read off its description.
#include "ui/shared/main_form.h"

#include "ui/shared/routing.h"

namespace trisym::ui {

// Turns toolkit events into view calls and commands. Key presses and clicks look the control up by
// name in the description and pass the command found to Run; a mode change asks ViewOf which area
// goes back and which field gets the focus. The state kept between calls is the current mode,
// which decides what Enter runs, and the flag of the first activation. EnterKeyCharacter gives
// front-ends the value KeyPress compares: only 13 matches there, so Ctrl+Enter (10) and Alt+Enter
// (0) run nothing.
int EnterKeyCharacter(bool ctrl, bool alt) {
    if (alt) {
        return 0;
    }
    return ctrl ? 10 : ui::EnterCharacter;
}

// Only references are stored, so the view, the commands and the description must outlive the form.
MainForm::MainForm(MainFormView& view, MainFormCommands& commands, const FormDescription& form)
    : view_(view), commands_(commands), form_(form) {}

bool MainForm::Activate(bool minimised) {
    if (activated_ || minimised) {
        return false;
    }
    activated_ = true;
    view_.FocusField(ActivationFocus);
    return true;
}

void MainForm::ChooseMode(ConversionMode mode) {
    // ViewOf throws for a form without a field or a second area for the mode; asked first, it
    // leaves the window and mode_ untouched then.
    const ModeView shown = ViewOf(mode, form_);
    view_.SendToBack(shown.areaToBack);
    view_.FocusField(shown.focus);
    mode_ = mode;
}

void MainForm::ChooseMenuItem(std::string_view item) {
    for (const MenuItemDescription& entry : form_.menu) {
        if (entry.name == item) {
            ChooseMode(entry.mode);
            return;
        }
    }
}

void MainForm::KeyPress(std::string_view field, int character) {
    if (const ControlDescription* description = FindControl(form_, field)) {
        Run(KeyPressCommand(*description, character, mode_));
    }
}

void MainForm::Click(std::string_view control) {
    const ControlDescription* description = FindControl(form_, control);
    if (description != nullptr && description->kind == ControlKind::ButtonPanel) {
        Run(description->click);
    }
}

void MainForm::Run(Command command) { RunCommand(command, commands_); }

std::string_view MainForm::NextInTabCycle(std::string_view current, bool backwards) const {
    return ui::NextInTabCycle(current, backwards, form_);
}

std::string_view MainForm::AreaInFront() const { return ViewOf(mode_, form_).areaInFront; }

std::string_view MainForm::AreaBehind() const { return ViewOf(mode_, form_).areaToBack; }

bool MainForm::LiesBehind(std::string_view control) const {
    const std::string_view behind = AreaBehind();
    // Starts at the control itself and climbs from parent to parent, so a control nested at any
    // depth in the area is found; a name the form lacks ends the walk at once with false.
    for (const ControlDescription* at = FindControl(form_, control); at != nullptr;
         at = FindControl(form_, at->parent)) {
        if (at->name == behind) {
            return true;
        }
    }
    return false;
}

}  // namespace trisym::ui
