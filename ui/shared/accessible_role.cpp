// The controls' roles and names for screen readers.
#include "ui/shared/accessible_role.h"

#include "ui/shared/conversion_bindings.h"
#include "ui/shared/texts.h"

namespace trisym::ui {

namespace {

// Answers what a screen reader asks from the form description, without looking at any widget.
// RoleOf judges by visibility and kind, and AccessibleNameOf builds on it, borrowing a field's
// name through ResultLineOf from the panel its conversion writes. FieldDescriptionFrom works on
// the line's current text instead, which the caller passes in.
std::string_view WithoutLeadingSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

}  // namespace

AccessibleRole RoleOf(const ControlDescription& control) {
    // Tested before the kind, so a hidden edit such as Edit1 comes out as Hidden and gets no name.
    if (!control.visible) {
        return AccessibleRole::Hidden;
    }
    switch (control.kind) {
        case ControlKind::Area:
            return AccessibleRole::Grouping;
        case ControlKind::Edit:
            return AccessibleRole::EditField;
        case ControlKind::ButtonPanel:
            return AccessibleRole::PushButton;
        case ControlKind::PromptPanel:
            return AccessibleRole::ResultLine;
        case ControlKind::Label:
            return AccessibleRole::StaticText;
    }
    return AccessibleRole::Hidden;
}

const ControlDescription* ResultLineOf(const ControlDescription& field, const FormDescription& form) {
    const ConversionBinding* binding = BindingOfField(field.name);
    return binding == nullptr ? nullptr : FindControl(form, binding->panel);
}

std::string_view AccessibleNameOf(const ControlDescription& control) {
    switch (RoleOf(control)) {
        case AccessibleRole::PushButton:
            return control.caption;
        case AccessibleRole::EditField:
            // The caption is the constant one of the form description, so the name stays the same
            // while the panel shows a result.
            if (const ControlDescription* line = ResultLineOf(control); line != nullptr) {
                return WithoutLeadingSpaces(line->caption);
            }
            return {};
        default:
            return {};
    }
}

std::string_view FieldDescriptionFrom(std::string_view lineText) {
    // Prompts are compared whole, leading spaces included, so the trimming has to come after this
    // loop.
    for (const std::string_view prompt :
         {texts::IntegerPromptInitial, texts::IntegerPrompt, texts::TernaryPrompt}) {
        if (lineText == prompt) {
            return {};
        }
    }
    return WithoutLeadingSpaces(lineText);
}

}  // namespace trisym::ui
