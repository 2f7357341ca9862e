// Eight characters moved as one 64-bit word, the first character in the
// word's lowest byte whatever the machine's byte order, and a test of each
// byte of a word that carries into no other byte: for the readers and
// writers that go eight bytes at a time.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "core/byte_swap.h"

namespace trisym {

// The eight characters from `text` on, the first in the lowest byte.
inline std::uint64_t LoadLowFirst(const char* text) {
    std::uint64_t word = 0;
    std::memcpy(&word, text, sizeof word);
    if constexpr (std::endian::native == std::endian::big) {
        word = ByteSwapped(word);
    }
    return word;
}

// Stores a word of characters at `text`, its lowest byte first.
inline void StoreLowFirst(char* text, std::uint64_t word) {
    if constexpr (std::endian::native == std::endian::big) {
        word = ByteSwapped(word);
    }
    std::memcpy(text, &word, sizeof word);
}

// The top bit of each byte of `word` that is not zero, the other bits clear.
constexpr std::uint64_t NonZeroByteTops(std::uint64_t word) {
    constexpr std::uint64_t Seven = 0x7F7F7F7F7F7F7F7FU;
    return (((word & Seven) + Seven) | word) & ~Seven;
}

}  // namespace trisym
