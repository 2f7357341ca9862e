// The page's address read at start and written after each conversion.
#include "ui/web/page_address.h"

#include <array>

#include "ui/shared/input_limits.h"
#include "ui/web/dom.h"

namespace trisym::web {

namespace {

// Each mode's parameter.
struct Parameter {
    std::string_view name;
    ui::ConversionMode mode;
    ui::Command conversion;
};
constexpr std::array<Parameter, 2> Parameters{{
    {"n", ui::ConversionMode::DecimalToTernary, ui::Command::DecimalToTernary},
    {"t", ui::ConversionMode::TernaryToDecimal, ui::Command::TernaryToDecimal},
}};

}  // namespace

std::optional<AddressRequest> RequestInAddress() {
    for (const Parameter& parameter : Parameters) {
        if (std::optional<std::string> value = dom::SearchParameter(parameter.name)) {
            // No more than a field takes (the browser keeps its first line).
            if (value->size() > static_cast<std::size_t>(ui::FieldMaxLength)) {
                value->resize(static_cast<std::size_t>(ui::FieldMaxLength));
            }
            return AddressRequest{parameter.mode, std::move(*value)};
        }
    }
    return std::nullopt;
}

void ShowInAddress(ui::Command conversion, std::string_view text) {
    for (const Parameter& parameter : Parameters) {
        if (parameter.conversion == conversion && !text.empty()) {
            dom::ReplaceSearch(parameter.name, text);
        }
    }
}

}  // namespace trisym::web
