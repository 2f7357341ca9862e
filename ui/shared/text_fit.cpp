// The explanation label's room, read off its window's description.
#include "ui/shared/text_fit.h"

#include <stdexcept>

#include "ui/shared/control_names.h"

namespace trisym::ui {

// Works out, from the bounds in a form description, how much room a text has, for FittingPixelSize
// to measure against. A button panel loses its bevels on both sides, so 75 by 25 leaves 71 by 21.
Size CaptionRoom(const ControlDescription& control) {
    const Size size{control.bounds.width, control.bounds.height};
    switch (control.kind) {
        case ControlKind::ButtonPanel:
            return {size.width - 2 * ButtonBevelWidth, size.height - 2 * ButtonBevelWidth};
        case ControlKind::PromptPanel:
            return {size.width - 1, size.height};
        case ControlKind::Area:
        case ControlKind::Edit:
        case ControlKind::Label:
            break;
    }
    return size;
}

// Throws when either control is missing, since both bounds are needed.
Size ExplanationLabelRoom(const FormDescription& form) {
    const ControlDescription* label = FindControl(form, names::ExplanationLabel);
    const ControlDescription* close = FindControl(form, names::CloseExplanationButton);
    if (label == nullptr || close == nullptr) {
        throw std::logic_error("the explanation window has no label or no button");
    }
    // The left margin counts twice to keep the right one equal: a client width of 300 with the
    // label at 10 gives 280.
    return {form.client.width - 2 * label->bounds.left, close->bounds.top - label->bounds.top};
}

}  // namespace trisym::ui
