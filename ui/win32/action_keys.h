// The keyboard shortcuts of a form's actions as an accelerator table: a key
// with no modifier ("F1") matches only when Shift, Ctrl and Alt are up.
#pragma once

#include <span>

#include "ui/shared/form_description.h"
#include "ui/win32/window_handles.h"

namespace trisym::win32 {

// Each action's WM_COMMAND id is its command's id; an action without a
// shortcut has no entry. Throws on a shortcut it does not know.
AcceleratorTable CreateActionAccelerators(std::span<const ui::ActionDescription> actions);

}  // namespace trisym::win32
