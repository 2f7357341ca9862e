// A paste into a field: what the field keeps of the pasted text is the
// shared rule's (its first line, within the room the field has left beside
// its selection); the page puts that in place of the selection.
#pragma once

#include <string_view>

namespace trisym::web {

void PasteIntoField(std::string_view field, std::u16string_view text);

}  // namespace trisym::web
