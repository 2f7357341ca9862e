// Integer to mirror-symmetric ternary text.
#pragma once

#include <cstdint>

#include "core/conversion_text.h"
#include "core/digit_store.h"

namespace trisym {

// Prefix of every ternary result line: two spaces, "=", three spaces.
inline constexpr const char* TernaryLinePrefix = "  =   ";

// The caller has rejected N above 1,000,000,000; any lower N, down to
// INT32_MIN, is converted. Leaves the counted state of |N| in `store`.
ConversionText IntegerToTernary(std::int32_t n, DigitStore& store = ModuleDigitStore());

}  // namespace trisym
