// Where the help page is: an address fixed at build time, or the page the
// program ships, found relative to the executable's folder.
#pragma once

#include <string_view>

namespace trisym::ui {

// The address given at build time; empty when none was.
std::string_view ConfiguredHelpPageUrl();

// The shipped page, relative to the executable's folder, with "/" between
// the parts.
std::string_view ShippedHelpPagePath();

}  // namespace trisym::ui
