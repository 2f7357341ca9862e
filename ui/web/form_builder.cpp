// The forms' elements, made from the descriptions.
#include "ui/web/form_builder.h"

#include <string>

#include "ui/shared/accessible_role.h"
#include "ui/shared/text_fit.h"
#include "ui/web/page.h"

namespace trisym::web {

namespace {

// What a shared role is in ARIA: buttons and fields are their elements' own
// roles; a result line is a status, read when it changes.
ControlLook LookOf(const ui::FormDescription& form, const ui::ControlDescription& control) {
    ControlLook look;
    look.name = ui::AccessibleNameOf(control);
    switch (ui::RoleOf(control)) {
        case ui::AccessibleRole::Grouping:
            look.role = "group";
            break;
        case ui::AccessibleRole::EditField:
            // Described by its result line once that shows a result.
            if (const ui::ControlDescription* line = ui::ResultLineOf(control, form);
                line != nullptr && !ui::FieldDescriptionFrom(line->caption).empty()) {
                // Decided from the caption in the description, so it holds for the moment the form
                // is built.
                look.describedBy = line->name;
            }
            break;
        case ui::AccessibleRole::ResultLine:
            look.role = "status";
            look.live = true;
            break;
        // These keep the default role. With no default case, a compiler that warns of unhandled
        // enumerators points here when a role is added.
        case ui::AccessibleRole::PushButton:
        case ui::AccessibleRole::StaticText:
        case ui::AccessibleRole::Hidden:
            break;
    }
    return look;
}

// FittingPixelSize gets the designed size, the room and a way to measure the text at whatever size
// it tries.
int FittedPixelSize(const ui::FontDescription& font, ui::Size room, std::string_view text) {
    return ui::FittingPixelSize(font.pixelHeight, room,
                                [&](int pixelSize) { return TextExtent(font, pixelSize, text); });
}

// The newline ends the entry, since dom::LoadFaces takes one font a line.
std::string CssFontLine(const ui::FontDescription& font) { return CssFont(font, font.pixelHeight) + "\n"; }

}  // namespace

void BuildForm(const ui::FormDescription& form, bool dialog) {
    CreateFormElement(form, dialog);
    for (std::size_t i = 0; i < form.menu.size(); ++i) {
        CreateMenuItem(form.menu[i], static_cast<int>(i));
    }
    for (std::size_t i = 0; i < form.controls.size(); ++i) {
        const ui::ControlDescription& control = form.controls[i];
        ControlLook look = LookOf(form, control);
        // A control without a face of its own uses the form's font, so its look keeps the default
        // pixel size.
        if (!control.font.face.empty()) {
            // An empty caption has nothing to measure and takes the designed size; text put in
            // later is fitted by SetFittedCaption.
            look.pixelSize = control.caption.empty()
                                 ? control.font.pixelHeight
                                 : FittedPixelSize(control.font, ui::CaptionRoom(control), control.caption);
        }
        CreateControlElement(form, control, static_cast<int>(i), look);
    }
}

void SetFittedCaption(const ui::FormDescription& form, const ui::ControlDescription& control, ui::Size room,
                      std::string_view text) {
    const ui::FontDescription& font = control.font.face.empty() ? form.font : control.font;
    // Fitted from the designed size, not from the one now in use, so a short text after a long one
    // is not held to the smaller size.
    SetControlPixelSize(form.name, control.name, FittedPixelSize(font, room, text));
    SetControlText(form.name, control.name, text);
}

// The form's font comes first, then one line for each control with its own face, repeats included:
// three controls, two with a face, give three lines.
std::string FacesOf(const ui::FormDescription& form) {
    std::string faces = CssFontLine(form.font);
    for (const ui::ControlDescription& control : form.controls) {
        if (!control.font.face.empty()) {
            faces += CssFontLine(control.font);
        }
    }
    return faces;
}

}  // namespace trisym::web
