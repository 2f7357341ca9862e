// A 64-bit word with its bytes in the reverse order, for the conversions that
// move eight characters at a time (a mirror written backwards, a text read
// from its end).
#pragma once

#include <cstddef>
#include <cstdint>

namespace trisym {

constexpr std::uint64_t ByteSwapped(std::uint64_t word) {
#if defined(__GNUC__) || defined(__clang__)
    return __builtin_bswap64(word);
#else
    std::uint64_t swapped = 0;
    for (std::size_t i = 0; i < sizeof word; ++i, word >>= 8) {
        swapped = (swapped << 8) | (word & 0xFFU);
    }
    return swapped;
#endif
}

}  // namespace trisym
