// Conversions of integers of any size, text in and text out, exact: what the
// command line converts. The fixed-size conversions of the window
// (integer_to_ternary.h, ternary_to_integer.h) stay as they are.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace trisym::any_size {

// The largest inputs converted: a decimal text of up to this many digits
// (about 10^100000), a hexadecimal one of as many bits, a ternary text of up
// to MaxTernaryDigits digits before the comma. Longer ones are refused
// before any arithmetic.
inline constexpr std::size_t MaxDecimalDigits = 100'000;
inline constexpr std::size_t MaxTernaryDigits = 240'000;

enum class InputError {
    Syntax,       // not an integer (or not a ternary text)
    TooLong,      // more digits than the limits above
    NotMirrored,  // a whole ternary text whose part after the comma does not mirror the part before
};

// What a decimal-to-ternary conversion writes.
enum class TernaryForm {
    Whole,        // "1I1,I1" ("0", "1", "I" have no comma)
    IntegerPart,  // "1I1": the digits before the comma
    Explained,    // "1I1,I1 = 7 - 3 + 1 = 5"
};

// A decimal integer: surrounding spaces (and tabs), an optional sign, then
// decimal digits, or "0x"/"0X" and hexadecimal digits; any size up to the
// limits. Appends the conversion to `out`; on an error appends nothing.
// Appending lets a caller convert millions of lines into one buffer.
std::optional<InputError> AppendTernary(std::string_view text, TernaryForm form, std::string& out);

// A ternary text (digits 1, 0, I, i; surrounding spaces allowed): the digits
// before the comma, or a whole text with its comma whose part after the
// comma mirrors the part before it. Appends its decimal value, or with
// `explained` the whole representation, its sum of weights and its value
// ("1I1,I1 = 7 - 3 + 1 = 5").
std::optional<InputError> AppendDecimal(std::string_view text, bool explained, std::string& out);

// The same, as a text of its own.
std::variant<std::string, InputError> DecimalToTernary(std::string_view text, TernaryForm form);
std::variant<std::string, InputError> TernaryToDecimal(std::string_view text, bool explained = false);

}  // namespace trisym::any_size
