// Counting from zero in bulk: the state that a reset followed by `count`
// unit increments at position 0 leaves, reached in time independent of the
// count.
#pragma once

#include <cstdint>

#include "core/digit_store.h"

namespace trisym {

// Leaves `store` exactly as ResetDigits() followed by `count` calls of
// IncrementAt(0) would, byte for byte (PlusFlag of untouched cells
// included).
void CountFromZero(DigitStore& store, std::uint32_t count);

}  // namespace trisym
