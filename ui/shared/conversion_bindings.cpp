// The conversion commands' fields and panels.
#include "ui/shared/conversion_bindings.h"

#include <algorithm>
#include <array>

#include "ui/shared/control_names.h"

namespace trisym::ui {

namespace {

// Ties each conversion command to the field it reads, the panel it writes and the function it
// runs, in one constant table. The lookups by command, field and panel each hand their own test to
// FirstBinding, which scans the table. The rows last as long as the program, so callers may keep
// the pointers, as StartedConversion does.
constexpr auto Bindings = std::to_array<ConversionBinding>({
    {Command::DecimalToTernary, names::DecimalField, names::TernaryResultLine, &DecimalToTernaryCommand},
    {Command::TernaryToDecimal, names::TernaryField, names::DecimalResultLine, &TernaryToDecimalCommand},
});

template <typename Matches>
const ConversionBinding* FirstBinding(Matches&& matches) {
    const auto* it = std::find_if(Bindings.begin(), Bindings.end(), matches);
    // The end iterator must not be dereferenced, so no match becomes nullptr.
    return it == Bindings.end() ? nullptr : &*it;
}

}  // namespace

std::span<const ConversionBinding> ConversionBindings() { return Bindings; }

const ConversionBinding* BindingOf(Command command) {
    return FirstBinding([command](const ConversionBinding& binding) { return binding.command == command; });
}

const ConversionBinding* BindingOfField(std::string_view field) {
    return FirstBinding([field](const ConversionBinding& binding) { return binding.field == field; });
}

const ConversionBinding* BindingOfPanel(std::string_view panel) {
    return FirstBinding([panel](const ConversionBinding& binding) { return binding.panel == panel; });
}

}  // namespace trisym::ui
