// The largest magnitude the program converts: the integer command refuses
// anything above it, and the ternary reading stops at the first weight
// above it.
#pragma once

#include <cstdint>

namespace trisym {

inline constexpr std::int32_t ConversionLimit = 1'000'000'000;

}  // namespace trisym
