// Counting from zero in bulk: the state that a reset followed by `count`
// unit increments at position 0 leaves, reached in time independent of the
// count, and the conversion to ternary that read its digits off the store.
// That was the conversion before the digits were found top down; it stays
// here as the baseline the direct conversion is timed against.
#pragma once

#include <cstdint>

#include "core/conversion_text.h"
#include "core/digit_store.h"

namespace trisym::bench {

// Leaves `store` exactly as ResetDigits() followed by `count` calls of
// IncrementAt(0) would, byte for byte (PlusFlag of untouched cells
// included).
void CountFromZero(DigitStore& store, std::uint32_t count);

// IntegerToTernary as it was: the bulk count of |N|, then positions 25..0
// read off the store.
ConversionText BulkCountIntegerToTernary(std::int32_t n, DigitStore& store);

}  // namespace trisym::bench
