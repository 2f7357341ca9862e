// Conversions of integers of any size, text in and text out, exact: what the
// command line converts. The fixed-size conversions of the window
// (integer_to_ternary.h, ternary_to_integer.h) stay as they are.
//
// The ternary digits come from the steps of DirectDigits (direct_digits.h):
// for magnitudes up to L(89) = 3980154972736918051 (about 2^61.8) in the
// 64-bit kernel (small_conversion.h: no allocation beyond the output); with
// BigInteger and a LucasWindow above, at a cost that grows with the square
// of the number of digits. A ternary text's value comes by halves
// (ternary_value.h) and its decimal digits too (decimal_text.h), at a cost
// of O(M(n) log n) for M(n) that of a multiplication (fast_multiplication.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/any_size_input.h"

namespace trisym::any_size {

// What a decimal-to-ternary conversion writes.
enum class TernaryForm {
    Whole,        // "1I1,I1" ("0", "1", "I" have no comma)
    IntegerPart,  // "1I1": the digits before the comma
    // "1I1,I1 = 7 - 3 + 1 = 5": the whole text, " = ", the weights of its
    // non-zero digits before the comma from the top down, " = ", the value
    // in decimal. The digit at position k >= 1 weighs L(2k) (the sum of b^k
    // and b^-k), the units digit 1. The first weight has a "-" when its
    // digit is I; each further one follows " + " or " - " by its digit.
    // Zero has no weights: "0 = 0"; otherwise "1 = 1 = 1", "I = -1 = -1",
    // "1I,1 = 3 - 1 = 2", "I1I,1I = -7 + 3 - 1 = -5". The value has a "-"
    // when negative, no sign otherwise, and no leading zeros.
    Explained,
};

// A decimal integer (ReadIntegerText in any_size_input.h: surrounding
// blanks, an optional sign, decimal digits or "0x"/"0X" and hexadecimal
// digits), of any size up to the limits. Appends the conversion to `out`; on
// an error appends nothing. Appending lets a caller convert millions of lines
// into one buffer.
std::optional<InputError> AppendTernary(std::string_view text, TernaryForm form, std::string& out);

// A ternary text (ReadTernaryText in any_size_input.h: digits 1, 0, I, i,
// surrounding blanks allowed; the digits before the comma, or a whole text
// with its comma whose part after the comma mirrors the part before it).
// Appends its decimal value ("-" when negative, "0" for zero), or with
// `explained` the explained form of its whole representation. On an error
// appends nothing.
std::optional<InputError> AppendDecimal(std::string_view text, bool explained, std::string& out);

// The same, as a text of its own.
std::variant<std::string, InputError> DecimalToTernary(std::string_view text, TernaryForm form);
std::variant<std::string, InputError> TernaryToDecimal(std::string_view text, bool explained = false);

}  // namespace trisym::any_size
