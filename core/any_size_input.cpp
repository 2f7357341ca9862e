// Reading the texts of the conversions of any size: one pass over the
// characters, no arithmetic.
#include "core/any_size_input.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/ternary_symbols.h"

namespace trisym::any_size {

namespace {

// What each character may be: one table lookup per character.
enum CharacterClass : std::uint8_t { Blank = 1, Decimal = 2, Hexadecimal = 4, Ternary = 8 };

// The classes are bits, so one entry can hold several: '1' ends as Decimal | Hexadecimal | Ternary
// = 2 + 4 + 8 = 14, 'a' as 4, 'I' as 8. A character not named here keeps 0 and belongs to no
// class.
constexpr std::array<std::uint8_t, 256> MakeClasses() {
    std::array<std::uint8_t, 256> classes{};
    for (const char c : {' ', '\t', '\r', '\n'}) {
        classes[static_cast<unsigned char>(c)] = Blank;
    }
    for (char c = '0'; c <= '9'; ++c) {
        classes[static_cast<unsigned char>(c)] = Decimal | Hexadecimal;
    }
    for (char c = 'a'; c <= 'f'; ++c) {
        classes[static_cast<unsigned char>(c)] = Hexadecimal;
        classes[static_cast<unsigned char>(c - 'a' + 'A')] = Hexadecimal;
    }
    // Added with |=, since '0' and '1' already carry their decimal and hexadecimal bits.
    for (const char c : {'1', '0', 'I', 'i'}) {
        classes[static_cast<unsigned char>(c)] |= Ternary;
    }
    return classes;
}

constexpr std::array<std::uint8_t, 256> Classes = MakeClasses();

bool IsBlank(char c) { return (Classes[static_cast<unsigned char>(c)] & Blank) != 0; }

// Every character of `text` is of `wanted`: no branch per character.
bool AllOfClass(std::string_view text, CharacterClass wanted) {
    // The wanted bit survives the ANDs only if each character has it. An empty text passes, so a
    // caller that needs a digit tests for emptiness itself.
    std::uint8_t common = wanted;
    for (const char c : text) {
        common &= Classes[static_cast<unsigned char>(c)];
    }
    return common != 0;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// All zeros, or no digits, give an empty view. Otherwise the result points into the caller's
// characters, as do the digits both readers return, so the text must outlive them.
std::string_view WithoutLeadingZeros(std::string_view digits) {
    const auto first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view{} : digits.substr(first);
}

std::string_view WithoutTrailingZeros(std::string_view digits) {
    const auto last = digits.find_last_not_of('0');
    return last == std::string_view::npos ? std::string_view{} : digits.substr(0, last + 1);
}

// Compared by value, so that an 'i' can mirror an 'I'.
bool SameDigit(char a, char b) { return DigitOf(a) == DigitOf(b); }

}  // namespace

std::variant<IntegerText, InputError> ReadIntegerText(std::string_view text, bool explained) {
    text = Trimmed(text);
    IntegerText integer;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        integer.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Looked for after the sign, so "-0x1F" is read; "0x" alone leaves nothing and fails the test
    // for emptiness below.
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        integer.hexadecimal = true;
        text.remove_prefix(2);
    }
    if (text.empty() || !AllOfClass(text, integer.hexadecimal ? Hexadecimal : Decimal)) {
        return InputError::Syntax;
    }
    // Stripped only after the syntax test: "000" is a valid zero although its digits become empty.
    integer.digits = WithoutLeadingZeros(text);
    const std::size_t limit = integer.hexadecimal
                                  ? (explained ? MaxExplainedHexadecimalDigits : MaxHexadecimalDigits)
                                  : (explained ? MaxExplainedDecimalDigits : MaxDecimalDigits);
    if (integer.digits.size() > limit) {
        return InputError::TooLong;
    }
    return integer;
}

std::variant<TernaryText, InputError> ReadTernaryText(std::string_view text, bool explained) {
    text = Trimmed(text);
    const auto comma = text.find(',');
    const std::string_view before = text.substr(0, comma);
    // A second comma stays in this part, where it fails the Ternary test.
    const std::string_view after = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    if (before.empty() || !AllOfClass(before, Ternary) || !AllOfClass(after, Ternary)) {
        return InputError::Syntax;
    }
    const TernaryText ternary{WithoutLeadingZeros(before)};
    if (comma != std::string_view::npos) {
        // The mirror of the significant digits ends with the top digit, which
        // is not zero: compared with the part after the comma less its
        // trailing zeros.
        const std::string_view mirror =
            ternary.digits.empty() ? ternary.digits : ternary.digits.substr(0, ternary.digits.size() - 1);
        const std::string_view written = WithoutTrailingZeros(after);
        // The lengths go first: std::equal is given no end for the mirror and would read past it
        // if the written part were longer.
        if (written.size() != mirror.size() ||
            !std::equal(written.begin(), written.end(), mirror.rbegin(), SameDigit)) {
            return InputError::NotMirrored;
        }
    }
    if (ternary.digits.size() > (explained ? MaxExplainedTernaryDigits : CommandLineTernaryDigits)) {
        return InputError::TooLong;
    }
    return ternary;
}

}  // namespace trisym::any_size
