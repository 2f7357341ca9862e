// The carry-out of a conversion command's outcome.
#include "ui/shared/carry_out.h"

#include <string>

namespace trisym::ui {

void CarryOut(const CommandOutcome& outcome, const ConversionBinding& binding, View& view) {
    if (outcome.message) {
        view.ShowMessage(*outcome.message);
    }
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
        view.CopyThroughEdit1(*outcome.clipboard);
    }
}

bool RunConversion(Command command, View& view) {
    const ConversionBinding* binding = BindingOf(command);
    if (binding == nullptr) {
        return false;
    }
    const std::string text = view.FieldText(binding->field);
    CarryOut(binding->run(text), *binding, view);
    return true;
}

}  // namespace trisym::ui
