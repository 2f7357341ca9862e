// The 64-bit kernel of the conversions of any size: magnitudes up to
// L(89) = 3980154972736918051 (about 2^61.8) and ternary texts of up to 45
// significant digits, the sizes of nearly every line a stream converts, in
// 64-bit integers, with branch-free steps of DirectDigits (direct_digits.h)
// and a table of the lowest eight positions; nothing is allocated.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/any_size_input.h"
#include "core/lucas.h"

namespace trisym::any_size {

// Magnitudes up to L(89) have their top position at most 44 (L(2m + 1) must
// reach the magnitude), so every Lucas number DirectDigits asks for is in the
// table; the values of ternary texts of up to 45 significant digits stay
// within L(89) too: 1 + L(2) + … + L(2m) = L(2m + 1).
inline constexpr std::int64_t SmallLimit = SmallLucas[SmallLucasCount - 1];
inline constexpr std::size_t SmallTernaryDigits = 45;

// The room SmallDigits writes in: the digits and up to eight more.
inline constexpr std::size_t SmallDigitsRoom = SmallTernaryDigits + 8;

// A decimal integer as nearly every line of a stream writes it: an optional
// "+" or "-" and 1 … PlainDecimalDigits decimal digits (so below 10^18, under
// SmallLimit), nothing before or after; read in one pass, as ReadIntegerText
// and SmallMagnitude read it. Any other text: nullopt (those two decide).
inline constexpr std::size_t PlainDecimalDigits = 18;
struct SmallInteger {
    std::int64_t magnitude = 0;
    bool negative = false;
};
std::optional<SmallInteger> ReadPlainInteger(std::string_view text);

// The magnitude of `integer` when it is at most SmallLimit.
std::optional<std::int64_t> SmallMagnitude(const IntegerText& integer);

// Writes the symbols of ±magnitude (magnitude <= SmallLimit), the top first,
// into `text` (room for SmallDigitsRoom); returns how many.
std::size_t SmallDigits(std::int64_t magnitude, bool negative, char* text);

// The sum of the weights of `text` when it is nothing but 1 … SmallTernaryDigits
// ternary digits ("1", "0", "I", "i"; leading zeros weigh nothing), the
// value ReadTernaryText and SmallValueOf give it; nullopt for any other text.
std::optional<std::int64_t> PlainSmallValue(std::string_view text);

// The sum of the weights of `digits` (significant digits before the comma,
// the top first, at most SmallTernaryDigits of them).
std::int64_t SmallValueOf(std::string_view digits);

}  // namespace trisym::any_size
