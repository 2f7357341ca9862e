// The clipboard copy and its fallback.
#include "ui/web/clipboard_copy.h"

#include <deque>
#include <string>

#include "ui/web/dom.h"
#include "ui/web/page_events.h"

namespace trisym::web {

namespace {

// A copy the Clipboard API has not answered yet: the field and the text
// the fallback copies.
struct WaitingCopy {
    std::string field;
    std::string text;
};

std::deque<WaitingCopy>& Waiting() {
    static std::deque<WaitingCopy> waiting;
    return waiting;
}

// The hidden field's selection copied, the focus taken there for it and
// given back.
bool CopySelection(const WaitingCopy& copy) {
    const std::string focused = dom::FocusedId();
    dom::SetProperty(copy.field, "value", copy.text);
    dom::Focus(copy.field);
    dom::SelectAll(copy.field);
    const bool copied = dom::CopySelection();
    if (!focused.empty() && dom::Exists(focused)) {
        dom::Focus(focused);
    }
    return copied;
}

}  // namespace

void CopyToClipboard(std::string_view field, std::string_view text) {
    dom::SetProperty(field, "value", text);
    dom::SetSelection(field, 0, dom::FieldLength(field));  // selected, the focus left where it is
    WaitingCopy copy{std::string(field), std::string(text)};
    if (dom::WriteClipboard(text)) {
        Waiting().push_back(std::move(copy));
    } else {
        CopyFinished(CopySelection(copy));
    }
}

void ClipboardWritten(bool written) {
    if (Waiting().empty()) {
        return;
    }
    const WaitingCopy copy = std::move(Waiting().front());
    Waiting().pop_front();
    CopyFinished(written || CopySelection(copy));
}

}  // namespace trisym::web
