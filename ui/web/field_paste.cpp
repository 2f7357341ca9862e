// The paste rule applied to a field of the page.
#include "ui/web/field_paste.h"

#include <algorithm>
#include <cstddef>

#include "ui/shared/input_limits.h"
#include "ui/shared/pasted_text.h"
#include "ui/web/dom.h"

namespace trisym::web {

void PasteIntoField(std::string_view field, std::u16string_view text) {
    const int start = dom::SelectionStart(field);
    const int end = dom::SelectionEnd(field);
    const int room = std::max(0, ui::FieldMaxLength - dom::FieldLength(field) + (end - start));
    const std::size_t kept = ui::PastedLength(text, static_cast<std::size_t>(room));
    // Nothing kept and nothing selected: nothing changes.
    if (kept > 0 || start != end) {
        dom::PasteText(field, text.substr(0, kept));
    }
}

}  // namespace trisym::web
