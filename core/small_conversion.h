// The 64-bit kernel of the conversions of any size: magnitudes up to
// L(89) = 3980154972736918051 (about 2^61.8) and ternary texts of up to 45
// significant digits, the sizes of nearly every line a stream converts, in
// 64-bit integers, with branch-free steps of DirectDigits (direct_digits.h)
// and a table of the lowest eight positions; nothing is allocated.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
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

// The digits of several magnitudes at once (each <= SmallLimit), so that
// their chains of steps overlap: each as two sets of positions, bit k of
// `plus` set when the digit at position k is 1, of `minus` when it is I
// (the digits of the magnitude itself, as SmallDigits gives them for a
// positive sign). Where the machine has AVX2 (x86-64, GCC or Clang), four
// lanes a register;
// elsewhere, and in SmallDigitPlanesByChains, four chains of 64-bit
// integers at a time, which fill the registers and keep every step unit
// busy. Both give the same sets.
inline constexpr std::size_t SmallLanes = 16;
struct SmallPlanes {
    std::uint64_t plus = 0;
    std::uint64_t minus = 0;
    bool operator==(const SmallPlanes&) const = default;
};
void SmallDigitPlanes(std::span<const std::int64_t, SmallLanes> magnitudes,
                      std::span<SmallPlanes, SmallLanes> planes);
void SmallDigitPlanesByChains(std::span<const std::int64_t, SmallLanes> magnitudes,
                              std::span<SmallPlanes, SmallLanes> planes);

// The room WriteSmallText writes in: the whole text and up to 16 more.
inline constexpr std::size_t SmallTextRoom = 2 * SmallTernaryDigits + 16;

// Writes the symbols of ±(the magnitude of `planes`), the top first, and
// with `mirrored` a comma and the mirror after them ("1I1,I1"; "0", "1" and
// "I" have none), as SmallDigits and a mirror give them, into `text` (room
// for SmallTextRoom); returns how many. Eight symbols a store, from tables.
std::size_t WriteSmallText(SmallPlanes planes, bool negative, bool mirrored, char* text);

// Writes `value` in decimal ("-" when negative, no leading zeros, as
// std::to_chars writes it) into `text` (room for SmallDecimalRoom); returns
// how many characters. |value| <= SmallLimit. Sixteen digits at a time from
// products, not a chain of divisions.
inline constexpr std::size_t SmallDecimalRoom = 40;
std::size_t WriteSmallDecimal(std::int64_t value, char* text);

// The sum of the weights of `text` when it is nothing but 1 … SmallTernaryDigits
// ternary digits ("1", "0", "I", "i"; leading zeros weigh nothing), the
// value ReadTernaryText and SmallValueOf give it; nullopt for any other text.
std::optional<std::int64_t> PlainSmallValue(std::string_view text);

// The sum of the weights of `digits` (significant digits before the comma,
// the top first, at most SmallTernaryDigits of them).
std::int64_t SmallValueOf(std::string_view digits);

}  // namespace trisym::any_size
