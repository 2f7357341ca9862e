// A digit store whose bytes differ from cell to cell, so a path that wrote
// flags the plain counting never touches would show in a comparison.
#pragma once

#include <cstdint>

#include "core/digit_store.h"

namespace trisym::oracle {

inline DigitStore PatternedStore() {
    DigitStore store;
    for (int cell = 0; cell < CellCount; ++cell) {
        store.PlusFlag[cell] = static_cast<std::uint8_t>((cell * 7 / 3) % 2);
        store.ZeroFlag[cell] = static_cast<std::uint8_t>(cell % 2);
    }
    return store;
}

}  // namespace trisym::oracle
