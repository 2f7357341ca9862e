// Each step of a carry-out, taken with Win32.
#include "ui/win32/main_form_view.h"

#include "ui/shared/control_names.h"
#include "ui/win32/clipboard_copy.h"
#include "ui/win32/message_box.h"
#include "ui/win32/wide_text.h"
#include "ui/win32/window_text.h"

namespace trisym::win32 {

// Carries out each step by looking the control up by name at the time of the call, with text
// passing between the shared layer's UTF-8 and the UTF-16 of the controls.
std::string Win32MainFormView::FieldText(std::string_view field) const {
    return Utf8(WindowText(controls_.Window(field)));
}

void Win32MainFormView::ShowMessage(const ui::Message& message) { win32::ShowMessage(window_, message); }

void Win32MainFormView::SetCaption(std::string_view panel, std::string_view text) {
    controls_.SetCaption(panel, text);
}

void Win32MainFormView::ClearField(std::string_view field) { SetWindowTextW(controls_.Window(field), L""); }

void Win32MainFormView::FocusField(std::string_view field) { SetFocus(controls_.Window(field)); }

void Win32MainFormView::CopyToClipboard(std::string_view text) {
    CopyThroughEdit(controls_.Window(ui::names::ClipboardCarrier), text);
}

// Puts the area below its siblings, so another one on the same spot covers it; it is not hidden,
// and its place, size and activation stay unchanged.
void Win32MainFormView::SendToBack(std::string_view area) {
    SetWindowPos(controls_.Window(area), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace trisym::win32
