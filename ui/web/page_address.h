// Links that carry a number: ?n=5 opens the page in the decimal-to-ternary
// mode with 5 converted, ?t=1I1 in the ternary-to-decimal mode with 1I1
// converted; after each conversion the address is changed in place (no new
// history entry) to the mode and the number, so that a reload or a copied
// address brings them back. An address with neither starts the page as
// before.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/shared/command.h"
#include "ui/shared/conversion_mode.h"

namespace trisym::web {

struct AddressRequest {
    ui::ConversionMode mode{};
    std::string text;
};

// The number the page's address asks for, if any (n first, then t).
[[nodiscard]] std::optional<AddressRequest> RequestInAddress();

// The address for the conversion just made with `text`.
void ShowInAddress(ui::Command conversion, std::string_view text);

}  // namespace trisym::web
