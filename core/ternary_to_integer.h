// Ternary text (the part before the comma) to integer.
#pragma once

#include <cstdint>
#include <string_view>
#include <variant>

#include "core/conversion_text.h"
#include "core/digit_store.h"

namespace trisym {

struct Value {
    std::int32_t sum = 0;
    ConversionText text;  // six spaces + decimal, and the decimal alone

    friend bool operator==(const Value&, const Value&) = default;
};

// The text holds a character other than "1", "0", "I" and "i".
struct InvalidCharacters {
    friend bool operator==(InvalidCharacters, InvalidCharacters) = default;
};

// The text has 23 or more characters: its value could pass 1,000,000,000.
struct TooBig {
    friend bool operator==(TooBig, TooBig) = default;
};

// Prefix of every decimal result line: six spaces.
inline constexpr const char* DecimalLinePrefix = "      ";

using TernaryOutcome = std::variant<Value, InvalidCharacters, TooBig>;

// The longest text the window evaluates; one more character is TooBig.
// (The command line's limit is any_size::CommandLineTernaryDigits.)
inline constexpr std::size_t WindowTernaryDigits = 22;

// Every character is validated (right to left) before any weight is
// computed, so InvalidCharacters wins over TooBig. Digits are recorded in
// cells 0..99 of `store`; characters further left are only validated.
TernaryOutcome TernaryToInteger(std::string_view text, DigitStore& store = ModuleDigitStore());

}  // namespace trisym
