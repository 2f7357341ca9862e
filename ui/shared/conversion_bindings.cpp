// The conversion commands' fields and panels.
#include "ui/shared/conversion_bindings.h"

#include <algorithm>
#include <array>

#include "ui/shared/control_names.h"

namespace trisym::ui {

namespace {

constexpr auto Bindings = std::to_array<ConversionBinding>({
    {Command::ActGo, names::DecimalField, names::TernaryResultLine, &DecimalToTernaryCommand},
    {Command::ActGoF, names::TernaryField, names::DecimalResultLine, &TernaryToDecimalCommand},
});

}  // namespace

std::span<const ConversionBinding> ConversionBindings() { return Bindings; }

const ConversionBinding* BindingOf(Command command) {
    const auto* it = std::find_if(Bindings.begin(), Bindings.end(), [command](const ConversionBinding& binding) {
        return binding.command == command;
    });
    return it == Bindings.end() ? nullptr : &*it;
}

}  // namespace trisym::ui
