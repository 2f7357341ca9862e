// Makes each control of a form what it is to a screen reader: its window
// answers WM_GETOBJECT for its client area with the control's accessible
// object (control_accessible.h), and a new caption is announced: a name
// change, and for a result line a live-region change, so that Narrator and
// NVDA speak each result and each restored prompt as it is shown. Nothing
// on screen changes.
#pragma once

#include <string_view>

#include "platform/win32/win32_api.h"
#include "ui/shared/form_description.h"

namespace trisym::win32 {

// Exposes the control's window as its description says, until the window
// goes; a hidden control is left as it is. The description must outlive
// the window.
void ExposeAccessibly(HWND control, const ui::ControlDescription& description);

// The exposed window beside `control` (a child of the same parent) whose
// control is `name`; nullptr when there is none.
HWND ExposedSibling(HWND control, std::string_view name);

}  // namespace trisym::win32
