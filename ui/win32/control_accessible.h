// The accessible object a control of a form answers WM_GETOBJECT with, for
// MSAA and, through IAccessibleEx, UI Automation: the system's standard
// object for the window with what the form knows about the control put in
// its place (ui::AccessibleRole). A button panel is a push button named by
// its caption whose default action («Нажать») clicks it; a prompt panel is
// static text named by its caption as it stands, a polite live region; a
// label is static text; an edit field is named by its mode's prompt and
// described by its mode's last result (nothing while a prompt shows); an area
// is a grouping. Only the fields take the focus; a control of the area
// behind the other is off screen, a button under a modal window
// unavailable. What the form does not know (place, parent and children,
// focus, value) the standard object tells.
#pragma once

#include "platform/win32/win32_api.h"
#include "ui/shared/form_description.h"

namespace trisym::win32 {

// WM_GETOBJECT's result for OBJID_CLIENT of the control's window; 0 when it
// cannot be answered (no accessibility libraries), which leaves the answer
// to the system.
LRESULT AccessibleObjectResult(HWND control, const ui::ControlDescription& description, WPARAM wParam);

}  // namespace trisym::win32
