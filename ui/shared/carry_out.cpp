// The carry-out of a conversion command's outcome.
#include "ui/shared/carry_out.h"

#include <string>

namespace trisym::ui {

// Applies a conversion's outcome to the window through the view. RunConversion serves a blocking
// message box: StartConversion finds the binding, reads the field and computes the outcome, and
// CarryOut then shows the message and goes on to CarryOutAfterMessage. A window whose box returns
// at once calls the two halves itself.
void CarryOut(const CommandOutcome& outcome, const ConversionBinding& binding, MainFormView& view) {
    if (outcome.message) {
        view.ShowMessage(*outcome.message);
    }
    CarryOutAfterMessage(outcome, binding, view);
}

void CarryOutAfterMessage(const CommandOutcome& outcome, const ConversionBinding& binding, MainFormView& view) {
    if (outcome.panelText) {
        view.SetCaption(binding.panel, *outcome.panelText);
    }
    if (outcome.focusField) {
        view.FocusField(binding.field);
    }
    if (outcome.clearField) {
        view.ClearField(binding.field);
    }
    if (outcome.clipboard) {
        view.CopyToClipboard(*outcome.clipboard);
    }
}

std::optional<StartedConversion> StartConversion(Command command, const MainFormView& view) {
    const ConversionBinding* binding = BindingOf(command);
    if (binding == nullptr) {
        return std::nullopt;
    }
    // The local string keeps the text alive while run reads it through a view. Nothing in the
    // window has changed yet at this point.
    const std::string text = view.FieldText(binding->field);
    return StartedConversion{binding, binding->run(text)};
}

bool RunConversion(Command command, MainFormView& view) {
    const std::optional<StartedConversion> started = StartConversion(command, view);
    if (!started) {
        return false;
    }
    CarryOut(started->outcome, *started->binding, view);
    return true;
}

}  // namespace trisym::ui
