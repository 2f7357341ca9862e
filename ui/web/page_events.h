// The page's entry into the program: start-up, and every event the page
// reports (exported to the page's script as _Trisym…), each run through one
// guard, so an unexpected error is shown in the standard exception display
// and the page goes on. The listeners of the forms' elements hand their
// events to the main form through the functions below.
#pragma once

#include "ui/web/main_form.h"

namespace trisym::web {

// Loads the faces and starts the program once they are there.
void StartWhenFacesAreLoaded();

// A button panel of a form, or an item of the main form's menu, clicked.
void ControlClicked(PageForm form, int controlIndex);
void MenuItemClicked(int itemIndex);
// The close button of a form's title bar clicked.
void TitleCloseClicked(PageForm form);
// The message box closed, the focus back where it was.
void MessageBoxClosed();
// A result's copy to the clipboard done, or refused.
void CopyFinished(bool copied);

}  // namespace trisym::web
