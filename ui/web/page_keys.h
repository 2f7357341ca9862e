// The keys the page adds to the main form's own routing, for the browser,
// where a keyboard is all some users have: the menu bar from the keyboard
// (Alt or F10 onto it, Left and Right along it, Enter or Space to choose,
// Escape back), Tab on from the fields through the buttons of the area in
// front, «Help = F1» and «Закрыть», and then out of the page; and, while
// the explanation window is open, Tab kept inside it and Escape closing it.
// The rest goes to the form (TForm1::PageKeyDown).
#pragma once

#include "ui/shared/conversion_mode.h"
#include "ui/web/main_form.h"

namespace trisym::web {

// The menu bar's roles and the stops of the browser's own Tab order (the
// first field, for Tab into the page, and «Закрыть», for Shift+Tab into
// it); once, when the form is built.
void PrepareKeyboard();

// A key down in the page (see TForm1::PageKeyDown); true when taken.
bool KeyDownOnPage(TForm1& form, PageForm where, int controlIndex, const KeyDown& key);
// A key up; true when taken.
bool KeyUpOnPage(const KeyDown& key);

// The menu's commands checked by the mode.
void ShowMode(ui::ConversionMode mode);

}  // namespace trisym::web
