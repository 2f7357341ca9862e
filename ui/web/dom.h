// The C++ side of the page's document primitives (dom.js): each call does
// one thing to one element, named by its id; nothing is decided here. The
// listeners are C++ functions, run when the page reports their event
// (page_events.cpp's exported handlers, through RunListener).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace trisym::web::dom {

// The id that names the page's <html> element.
inline constexpr std::string_view PageRoot{};

// A new element `tag` with `id`, the last child of `parent` (of the
// page's body when `parent` is empty).
void Create(std::string_view tag, std::string_view id, std::string_view parent);
void Remove(std::string_view id);
[[nodiscard]] bool Exists(std::string_view id);

// The element's property `name`: a text (className, textContent, value…),
// a number (tabIndex, maxLength) or a flag (inert, hidden, spellcheck…).
void SetProperty(std::string_view id, std::string_view name, std::string_view text);
void SetNumber(std::string_view id, std::string_view name, double value);
void SetFlag(std::string_view id, std::string_view name, bool on);
[[nodiscard]] bool Flag(std::string_view id, std::string_view name);
// One property of its inline style (camelCase), "" to clear it.
void SetStyle(std::string_view id, std::string_view property, std::string_view value);
void SetAttribute(std::string_view id, std::string_view name, std::string_view value);
void RemoveAttribute(std::string_view id, std::string_view name);
void AddClass(std::string_view id, std::string_view name);
// The element's text, `head` then `tail`, a line allowed to break between.
void SetBreakableText(std::string_view id, std::string_view head, std::string_view tail);
// Moves the element before its siblings.
void SendToBack(std::string_view id);

// A field's text; its length and selection in UTF-16 units.
[[nodiscard]] std::string Value(std::string_view id);
[[nodiscard]] int FieldLength(std::string_view id);
[[nodiscard]] int SelectionStart(std::string_view id);
[[nodiscard]] int SelectionEnd(std::string_view id);
void SetSelection(std::string_view id, int start, int end);
void SelectAll(std::string_view id);
// Replaces the field's selection with `text` through the browser's
// editing, as typing does (undone by Ctrl+Z).
void PasteText(std::string_view id, std::u16string_view text);

void Focus(std::string_view id);
// The element with the focus, empty when none has it (the page's body).
[[nodiscard]] std::string FocusedId();

void ShowModal(std::string_view dialog);
void Close(std::string_view dialog);

// Sizes in CSS pixels: an element's laid-out box, the window's inner size
// and the page's width inside its scroll bar.
[[nodiscard]] int OffsetWidth(std::string_view id);
[[nodiscard]] int OffsetHeight(std::string_view id);
[[nodiscard]] int WindowWidth();
[[nodiscard]] int WindowHeight();
[[nodiscard]] int ClientWidth();

// The widest line of `text` in the CSS font `font`; the font's line height.
[[nodiscard]] double TextWidth(std::string_view font, std::string_view text);
[[nodiscard]] double LineHeight(std::string_view font);

// The Clipboard API's write, false when the browser has none; its outcome
// is reported to TrisymClipboardWritten.
bool WriteClipboard(std::string_view text);
// The document's copy of the selection; false when refused.
bool CopySelection();

void OpenTab(std::string_view address);
// Whether the page was opened from a file; its service worker registered.
[[nodiscard]] bool FromFile();
void RegisterWorker(std::string_view script);
// The page address's parameter `name`, decoded; none when it has none.
[[nodiscard]] std::optional<std::string> SearchParameter(std::string_view name);
// The address with `name`=`value` as its only parameter, in place.
void ReplaceSearch(std::string_view name, std::string_view value);
// Loads the CSS fonts (one a line); TrisymFacesLoaded follows.
void LoadFaces(std::string_view fonts);

// Listeners.
using Listener = std::function<void()>;
// A press on the element (or on it beside `except`) leaves the focus.
void HoldFocus(std::string_view id);
void HoldFocusBeside(std::string_view id, std::string_view except);
// A press in the element leaves the focus unless it is on (or in) an
// element matching the CSS `selector`.
void HoldFocusOutside(std::string_view id, std::string_view selector);
void OnClick(std::string_view id, Listener listener);
void OnClose(std::string_view dialog, Listener listener);
// A dialog's own cancel (Escape), and Tab inside the element, refused.
void RefuseCancel(std::string_view dialog);
void RefuseTab(std::string_view id);
// Every paste into the field and drop of text on it, its text handed to
// `listener` instead.
void OnPaste(std::string_view field, std::function<void(std::u16string_view)> listener);
// Every key of the page goes to TrisymKeyDown; every resize to TrisymResized.
void OnKeys();
void OnResize();

// For page_events.cpp: the listener the page reports by its code, and the
// buffer a paste's text is written into.
void RunListener(int code, int argument);
char16_t* PasteBuffer(int length);

}  // namespace trisym::web::dom
