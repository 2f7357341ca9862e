// Each step of a carry-out, taken with Win32.
#include "ui/win32/form1_view.h"

#include "platform/win32/wide_text.h"
#include "ui/shared/control_names.h"
#include "ui/win32/clipboard_copy.h"
#include "ui/win32/message_box.h"
#include "ui/win32/window_text.h"

namespace trisym::win32 {

// Reads the window's current text on each call and converts it to UTF-8; an unknown field name
// throws from FormControls.
std::string Form1View::FieldText(std::string_view field) const {
    return Utf8(WindowText(controls_.Window(field)));
}

// The namespace is needed: an unqualified ShowMessage would find this member instead of the free
// function.
void Form1View::ShowMessage(const ui::Message& message) { win32::ShowMessage(window_, message); }

void Form1View::SetCaption(std::string_view panel, std::string_view text) { controls_.SetCaption(panel, text); }

void Form1View::ClearField(std::string_view field) { SetWindowTextW(controls_.Window(field), L""); }

void Form1View::FocusField(std::string_view field) { SetFocus(controls_.Window(field)); }

// The hidden edit is looked up by its fixed name, so the form's description must contain it.
void Form1View::CopyThroughEdit1(std::string_view text) {
    CopyThroughEdit(controls_.Window(ui::names::ClipboardCarrier), text);
}

}  // namespace trisym::win32
