// The standard exception display's "." rule.
#include "ui/shared/exception_display.h"

namespace trisym::ui {

std::string ExceptionDisplayText(std::string_view message) {
    std::string text(message);
    // Compared as unsigned bytes: every non-ASCII character ends in a byte
    // above "." in UTF-8, as it does in a single-byte code page.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) {
        text += '.';
    }
    return text;
}

}  // namespace trisym::ui
