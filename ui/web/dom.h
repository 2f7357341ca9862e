// Every call the page makes into the browser's document, in one place: the
// C++ side decides, these only touch elements. A form is the element with
// the form's name as id; each control in it the element whose data-name is
// the control's name. Texts are UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "ui/shared/form_description.h"

namespace trisym::web {

// The CSS font of a description (bold or not, the pixel size, the face).
[[nodiscard]] std::string CssFont(const ui::FontDescription& font, int pixelSize);

// The form's window: title bar, client area, and (for Form2) a <dialog>.
void CreateFormElement(const ui::FormDescription& form, bool dialog);
// The menu bar's item `index` of the main form.
void CreateMenuItem(const ui::MenuItemDescription& item, int index);

// One control of `form`, at its place and size, with its colours, face and
// caption; `index` is its place in the form's list, which the page's events
// report back; `pixelSize` is its caption's fitted pixel size.
struct ControlLook {
    std::string_view role{};         // ARIA role, or empty for the element's own
    std::string_view name{};         // accessible name, or empty
    std::string_view describedBy{};  // the control whose text describes it, or empty
    std::string_view labelledBy{};   // the control whose text labels it, or empty
    bool live = false;               // announced when its text changes
    int pixelSize = 0;
};
void CreateControlElement(const ui::FormDescription& form, const ui::ControlDescription& control, int index,
                          const ControlLook& look);

// The caption's width and height drawn in `font` at `pixelSize`, in CSS pixels.
ui::Size TextExtent(const ui::FontDescription& font, int pixelSize, std::string_view text);

void SetControlText(std::string_view form, std::string_view control, std::string_view text);
// The control is described by `describer`, a control of the same form;
// by nothing when it is empty.
void SetDescribedBy(std::string_view form, std::string_view control, std::string_view describer);
void SetControlPixelSize(std::string_view form, std::string_view control, int pixelSize);
[[nodiscard]] std::string FieldValue(std::string_view form, std::string_view control);
void SetFieldValue(std::string_view form, std::string_view control, std::string_view text);
void FocusControl(std::string_view form, std::string_view control);
// Sends the area behind its siblings, as a window lowers a child.
void SendToBack(std::string_view form, std::string_view control);

// Shows the modal message box (an empty caption leaves the title bar empty);
// the page calls TrisymMessageClosed when it is closed, after giving the
// focus back where it was.
void ShowMessageBox(std::string_view caption, std::string_view text, bool stopIcon);

// A form made with `dialog` shown modal (the focus is remembered), and
// closed: taken out of the page, the focus back where it was.
void ShowModalForm(std::string_view form);
void CloseModalForm(std::string_view form);

// Puts `text` into the hidden field, selects it and copies it: the Clipboard
// API first, the selection copy where that is refused. The page calls
// TrisymCopyFailed when neither copied it.
void CopyThroughField(std::string_view form, std::string_view field, std::string_view text);

// Opens the bundled help page in a new tab.
void OpenHelpPage(std::string_view page);

// The document's state attribute ("ready", "ended"), and the program's end:
// the form inert and the notice shown.
void SetPageState(std::string_view state);
void ShowEndedNotice(std::string_view text);
// The notice beside the form that a copy failed (empty: none).
void ShowCopyNotice(std::string_view text);

// Loads the faces (CSS fonts, one a line) and calls TrisymStart when they
// are there (or could not be loaded: the page then draws with what it has).
void LoadFaces(std::string_view fonts);

// Routes the page's keys and clicks to the exported handlers.
void ListenToPage();

}  // namespace trisym::web
