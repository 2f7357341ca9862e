// What the help command throws when the page cannot be opened, so that the
// standard exception display tells the user which page and why instead of
// nothing happening at all.
#pragma once

#include <string>
#include <string_view>

namespace trisym::ui {

// texts::HelpFailure with the page's path (or address) and the reason put
// in; the page and the reason are taken as they are, whatever they hold.
std::string HelpFailureText(std::string_view page, std::string_view reason);

// Throws std::runtime_error with that text.
[[noreturn]] void ThrowHelpFailure(std::string_view page, std::string_view reason);

}  // namespace trisym::ui
