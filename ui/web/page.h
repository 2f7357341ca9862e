// The forms' elements in the page, as the forms use them: a form is the
// element with the form's name as id, each control in it the element with
// the id "<form>-<control>" and the control's name as data-name; the
// message box and the page's notices have ids of their own. Texts are
// UTF-8. Everything here is made of the primitives of dom.h.
#pragma once

#include <string>
#include <string_view>

#include "ui/shared/form_description.h"

namespace trisym::web {

// The CSS font of a description (bold or not, the pixel size, the face).
[[nodiscard]] std::string CssFont(const ui::FontDescription& font, int pixelSize);

// The static page's form (drawn before the program was there) taken away,
// for the program to build its own in its place.
void RemoveStaticForm();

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
// Whether the result lines may break after their comma (the page in one
// column); those shown are drawn again.
void SetResultLinesBreakable(bool breakable);
// The control is described by `describer`, a control of the same form;
// by nothing when it is empty.
void SetDescribedBy(std::string_view form, std::string_view control, std::string_view describer);
void SetControlPixelSize(std::string_view form, std::string_view control, int pixelSize);
[[nodiscard]] std::string FieldValue(std::string_view form, std::string_view control);
void SetFieldValue(std::string_view form, std::string_view control, std::string_view text);
void FocusControl(std::string_view form, std::string_view control);
// Sends the area behind its siblings, as a window lowers a child; only the
// buttons of the area in front can then be pressed.
void SendToBack(std::string_view form, std::string_view control);

// Shows the modal message box (an empty caption leaves the title bar empty);
// when it is closed the focus goes back where it was and the main form
// hears of it (page_events.h).
void ShowMessageBox(std::string_view caption, std::string_view text, bool stopIcon);

// A form made with `dialog` shown modal (the focus is remembered), and
// closed: taken out of the page, the focus back where it was.
void ShowModalForm(std::string_view form);
void CloseModalForm(std::string_view form);

// Puts `text` on the clipboard through the hidden field (clipboard_copy.h).
void CopyThroughField(std::string_view form, std::string_view field, std::string_view text);

// Opens the bundled help page in a new tab.
void OpenHelpPage(std::string_view page);

// The document's state attribute ("ready", "ended"), and the program's end:
// the form inert and the notice shown.
void SetPageState(std::string_view state);
void ShowEndedNotice(std::string_view text);
// The notice beside the form that a copy failed (empty: none).
void ShowCopyNotice(std::string_view text);

// Loads the faces (CSS fonts, one a line); the program starts when they
// are there (or could not be loaded: the page then draws with what it has).
void LoadFaces(std::string_view fonts);

// Keeps the page's folder for a start without a network (its service
// worker); not for a page opened from a file, which has none.
void KeepForOffline();

// Routes the page's keys to the main form and fits the page to its window,
// now and whenever the window changes size.
void ListenToPage();

}  // namespace trisym::web
