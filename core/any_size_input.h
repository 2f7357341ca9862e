// Reading the texts the conversions of any size take: a decimal (or
// hexadecimal) integer, or a ternary text, checked character by character
// and measured against the limits before any arithmetic.
#pragma once

#include <cstddef>
#include <string_view>
#include <variant>

namespace trisym::any_size {

// The largest inputs the command line converts, counted in significant
// digits (leading zeros are not counted, only read), each converted in
// about one second with AVX-512F and under two without it or on Windows:
// - a decimal text of up to MaxDecimalDigits digits (below 10^4000000),
//   converted by halves;
// - a hexadecimal text of up to MaxHexadecimalDigits digits (below
//   16^3320000 < 10^3997680);
// - a ternary text of up to CommandLineTernaryDigits digits before the comma
//   (its value, by halves, has up to 4,179,753 decimal digits; the
//   representations of the integers below 10^4000000 have about 9.57
//   million, so each reads back). The window's own limit is
//   WindowTernaryDigits.
// The explained forms write the decimal value of every weight, which grows
// with the square of the digits: they take inputs of up to
// MaxExplainedDecimalDigits (below 10^1000), MaxExplainedHexadecimalDigits
// and MaxExplainedTernaryDigits digits.
// Longer ones are refused, after one pass over the characters and before any
// arithmetic.
inline constexpr std::size_t MaxDecimalDigits = 4'000'000;
inline constexpr std::size_t CommandLineTernaryDigits = 10'000'000;
inline constexpr std::size_t MaxExplainedDecimalDigits = 1'000;
inline constexpr std::size_t MaxExplainedTernaryDigits = 2'400;

// As many hexadecimal digits as keep a value below 10^decimalDigits:
// 16^0.83 = 9.98 < 10.
constexpr std::size_t HexadecimalDigitsFor(std::size_t decimalDigits) { return decimalDigits / 100 * 83; }
inline constexpr std::size_t MaxHexadecimalDigits = HexadecimalDigitsFor(MaxDecimalDigits);
inline constexpr std::size_t MaxExplainedHexadecimalDigits = HexadecimalDigitsFor(MaxExplainedDecimalDigits);

enum class InputError {
    Syntax,       // not an integer (or not a ternary text)
    TooLong,      // more digits than the limits above
    NotMirrored,  // a whole ternary text whose part after the comma does not mirror the part before
};

// Both readers skip blanks around the text: spaces, tabs, and the CR and LF
// of a line ending. Blanks inside the text are a Syntax error.

// A decimal or hexadecimal integer: an optional "+" or "-", then decimal
// digits, or "0x" / "0X" and hexadecimal digits (either case); at least one
// digit. Anything else, a second sign or a blank after the sign included, is
// a Syntax error.
struct IntegerText {
    bool negative = false;     // a "-" was written (also before a zero)
    bool hexadecimal = false;  // "0x" or "0X"
    std::string_view digits;   // the significant digits, empty for zero
};

// `explained`: measured against the explained form's limits.
std::variant<IntegerText, InputError> ReadIntegerText(std::string_view text, bool explained);

// A ternary text: digits "1", "0", "I" and "i" (the same as "I"), at least
// one, then either nothing or a comma and the part after it, which must
// mirror the digits before the comma (NotMirrored otherwise): it reads as
// those digits except the last, in reverse order. Leading zeros before the
// comma and trailing zeros after it weigh nothing and are ignored: "1I1,I1",
// "01I1,I1" and "1I1,I10" are read, "1I1," and "1I1,1I" are not mirrored;
// "1," and "0," are read (nothing to mirror). A comma with no digits before
// it, a second comma, a sign or any other character is a Syntax error.
// Checks in this order: Syntax, NotMirrored, TooLong.
struct TernaryText {
    std::string_view digits;  // the digits before the comma without leading zeros, empty for zero
};

std::variant<TernaryText, InputError> ReadTernaryText(std::string_view text, bool explained);

}  // namespace trisym::any_size
