// Keys of the edit fields that the form decides on: typed characters (the
// form runs Enter, character 13, through its routing) and Tab, which moves
// through the form's own tab cycle. Enter and Tab go no further, so the
// edit does not beep at them; Ctrl+Enter (character 10) is the edit's own.
// Pastes (WM_PASTE, from Ctrl+V, Shift+Insert and the context menu) arrive
// as their first line. Ctrl+A selects the whole text, as the common
// controls' edit does; the plain edit control, which the program uses, has
// no such key.
#pragma once

#include "platform/win32/win32_api.h"

namespace trisym::win32 {

class EditKeyHandler {
public:
    virtual void FieldKeyPress(HWND field, int character) = 0;
    virtual void TabFrom(HWND field, bool backwards) = 0;

protected:
    ~EditKeyHandler() = default;
};

// The handler must outlive the edit.
void RouteEditKeys(HWND edit, EditKeyHandler& handler);

}  // namespace trisym::win32
