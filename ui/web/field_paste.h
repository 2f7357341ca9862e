// A paste into a field, or a drop of text on it: what the field keeps of
// the text is the shared rule's (its first line, within the room the field
// has left beside its selection); the page puts that in place of the
// selection through the browser's editing, so that Ctrl+Z undoes it.
#pragma once

#include <string_view>

namespace trisym::web {

void PasteIntoField(std::string_view field, std::u16string_view text);

}  // namespace trisym::web
