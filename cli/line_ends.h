// Finding and counting the line ends (LF) of a block eight bytes at a time:
// the lines of a stream are short, and a call of memchr or a loop over each
// byte costs more than the line's conversion.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/character_words.h"

namespace trisym::cli {

namespace line_ends {

// The top bit of each byte of `word` that is an LF, the other bits clear.
constexpr std::uint64_t LineEndBytes(std::uint64_t word) {
    return ~NonZeroByteTops(word ^ 0x0A0A0A0A0A0A0A0AU) & 0x8080808080808080U;
}

}  // namespace line_ends

// Where the first LF of `text` is, or text.size() when it has none.
inline std::size_t FirstLineEnd(std::string_view text) {
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        if (const std::uint64_t ends = line_ends::LineEndBytes(LoadLowFirst(text.data() + at))) {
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
            ((line_ends::LineEndBytes(LoadLowFirst(text.data() + at)) >> 7) * 0x0101010101010101U) >> 56);
    }
    for (; at < text.size(); ++at) {
        count += static_cast<std::size_t>(text[at] == '\n');
    }
    return count;
}

}  // namespace trisym::cli
