// A result's copy to the clipboard, the page's way: the text goes into the
// hidden field and is selected there (the focus left where it is); the
// Clipboard API writes it, and where the browser refuses that (or has
// none) the selection of the hidden field is copied, as the desktop
// windows copy. The main form hears whether it was copied (page_events.h).
#pragma once

#include <string_view>

namespace trisym::web {

void CopyToClipboard(std::string_view field, std::string_view text);

// The Clipboard API's outcome for the oldest copy still waiting.
void ClipboardWritten(bool written);

}  // namespace trisym::web
