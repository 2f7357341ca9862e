// Building a form's page elements from its description: every control at
// its place and size, with its look, its role and name for screen readers,
// and its caption fitted to its room, when built and whenever it is set.
#pragma once

#include <string>
#include <string_view>

#include "ui/shared/form_description.h"

namespace trisym::web {

// The form's window and all its controls; `dialog` makes it a modal
// <dialog> (Form2), otherwise it is the page's main form.
void BuildForm(const ui::FormDescription& form, bool dialog);

// Sets the caption of `control` of `form`, drawn at the largest pixel size
// from its designed one down at which it fits `room`.
void SetFittedCaption(const ui::FormDescription& form, const ui::ControlDescription& control, ui::Size room,
                      std::string_view text);

// The CSS fonts a form uses, one a line, for the page to load first.
[[nodiscard]] std::string FacesOf(const ui::FormDescription& form);

}  // namespace trisym::web
