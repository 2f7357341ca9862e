// The explanation label's room, read off its window's description.
#include "ui/shared/text_fit.h"

#include <stdexcept>

#include "ui/shared/control_names.h"

namespace trisym::ui {

Size ExplanationLabelRoom(const FormDescription& form) {
    const ControlDescription* label = FindControl(form, names::ExplanationLabel);
    const ControlDescription* close = FindControl(form, names::CloseExplanationButton);
    if (label == nullptr || close == nullptr) {
        throw std::logic_error("the explanation window has no label or no button");
    }
    return {form.client.width - 2 * label->bounds.left, close->bounds.top - label->bounds.top};
}

}  // namespace trisym::ui
