// Which edit field of the main window reacts to Enter.
#pragma once

#include <cstdint>

namespace trisym::ui {

enum class ConversionMode : std::uint8_t {
    TernaryToDecimal = 0,
    DecimalToTernary = 1,
};

}  // namespace trisym::ui
