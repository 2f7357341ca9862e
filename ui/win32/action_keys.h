// The keyboard shortcuts of a form's actions as an accelerator table: a key
// with no modifier ("F1") matches only when Shift, Ctrl and Alt are up.
#pragma once

#include <memory>
#include <span>
#include <type_traits>

#include "ui/shared/form_description.h"
#include "ui/win32/win32_api.h"

namespace trisym::win32 {

struct AcceleratorTableDeleter {
    void operator()(HACCEL table) const noexcept { DestroyAcceleratorTable(table); }
};
using AcceleratorTable = std::unique_ptr<std::remove_pointer_t<HACCEL>, AcceleratorTableDeleter>;

// Each action's WM_COMMAND id is its command's id; an action without a
// shortcut has no entry. Throws on a shortcut it does not know.
AcceleratorTable CreateActionAccelerators(std::span<const ui::ActionDescription> actions);

}  // namespace trisym::win32
