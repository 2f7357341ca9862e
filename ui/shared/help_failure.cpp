// The help failure's text, filled in one pass over its pattern, so that a
// path holding "{reason}" stays as it is.
#include "ui/shared/help_failure.h"

#include <stdexcept>

#include "ui/shared/texts.h"

namespace trisym::ui {

std::string HelpFailureText(std::string_view page, std::string_view reason) {
    constexpr std::string_view pagePlace = "{page}";
    constexpr std::string_view reasonPlace = "{reason}";
    std::string text;
    std::string_view rest = texts::HelpFailure;
    while (!rest.empty()) {
        if (rest.starts_with(pagePlace)) {
            text += page;
            rest.remove_prefix(pagePlace.size());
        } else if (rest.starts_with(reasonPlace)) {
            text += reason;
            rest.remove_prefix(reasonPlace.size());
        } else {
            text += rest.front();
            rest.remove_prefix(1);
        }
    }
    return text;
}

void ThrowHelpFailure(std::string_view page, std::string_view reason) {
    throw std::runtime_error(HelpFailureText(page, reason));
}

}  // namespace trisym::ui
