// Finding and counting the line ends (LF) of a block eight bytes at a time:
// the lines of a stream are short, and a call of memchr or a loop over each
// byte costs more than the line's conversion.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/byte_swap.h"

namespace trisym::cli {

namespace line_ends {

// Eight bytes as a word, the first one in its lowest byte.
inline std::uint64_t WordAt(const char* text) {
    std::uint64_t word = 0;
    std::memcpy(&word, text, sizeof word);
    if constexpr (std::endian::native == std::endian::big) {
        word = ByteSwapped(word);
    }
    return word;
}

// The top bit of each byte of `word` that is an LF, the other bits clear.
// No byte's test carries into another's.
constexpr std::uint64_t LineEndBytes(std::uint64_t word) {
    constexpr std::uint64_t Seven = 0x7F7F7F7F7F7F7F7FU;
    const std::uint64_t x = word ^ 0x0A0A0A0A0A0A0A0AU;
    return ~(((x & Seven) + Seven) | x) & ~Seven;
}

}  // namespace line_ends

// Where the first LF of `text` is, or text.size() when it has none.
inline std::size_t FirstLineEnd(std::string_view text) {
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        if (const std::uint64_t ends = line_ends::LineEndBytes(line_ends::WordAt(text.data() + at))) {
            return at + static_cast<std::size_t>(std::countr_zero(ends)) / 8;
        }
    }
    for (; at < text.size() && text[at] != '\n'; ++at) {
    }
    return at;
}

// How many LFs `text` has.
inline std::size_t CountLineEnds(std::string_view text) {
    std::size_t count = 0;
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        // One per byte at bit 0, summed into the top byte (at most 8).
        count += static_cast<std::size_t>(
            ((line_ends::LineEndBytes(line_ends::WordAt(text.data() + at)) >> 7) * 0x0101010101010101U) >> 56);
    }
    for (; at < text.size(); ++at) {
        count += static_cast<std::size_t>(text[at] == '\n');
    }
    return count;
}

}  // namespace trisym::cli
