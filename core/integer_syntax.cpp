// The integer field's syntax.
#include "core/integer_syntax.h"

#include "core/hexadecimal_digit.h"

namespace trisym {

namespace {

// At least one digit; stops at the first value that cannot fit in 32
// bits. Leading zeros never get there, so they are all read: the cost
// grows with their count.
std::optional<std::uint32_t> ReadHex(std::string_view digits) {
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char c : digits) {
        const int digit = HexadecimalDigit(c);
        if (digit < 0) {
            return std::nullopt;
        }
        // Before this step value is at most 2^32 - 1, so the result is at most 2^36 - 1 and cannot
        // wrap in 64 bits before the check below.
        value = value * 16 + static_cast<std::uint64_t>(digit);
        if (value > UINT32_MAX) {
            return std::nullopt;
        }
    }
    return static_cast<std::uint32_t>(value);
}

// Builds the magnitude as a positive number and applies the sign last, so "-2147483648" is read
// although 2147483648 itself does not fit in 32 signed bits.
std::optional<std::int32_t> ReadDecimal(std::string_view digits, bool negative) {
    if (digits.empty()) {
        return std::nullopt;
    }
    // Widened before negating, because -INT32_MIN overflows in 32 bits; the limit is 2147483648
    // with "-" and 2147483647 without.
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(INT32_MIN) : INT32_MAX;
    std::int64_t magnitude = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit) {
            return std::nullopt;
        }
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace

std::optional<std::int32_t> ParseInteger(std::string_view text) {
    const auto start = text.find_first_not_of(' ');
    // Empty or all spaces; past this check text has at least one character, which the front()
    // calls below need.
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    text.remove_prefix(start);

    if (text.front() == '-' || text.front() == '+') {
        // A lone sign leaves no digits and fails, as do "-$10" and "- 5", whose next character is
        // no decimal digit.
        return ReadDecimal(text.substr(1), text.front() == '-');
    }

    std::size_t hexPrefix = 0;
    if (text.front() == '$' || text.front() == 'x' || text.front() == 'X') {
        hexPrefix = 1;
    } else if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        hexPrefix = 2;
    }
    if (hexPrefix != 0) {
        const auto bits = ReadHex(text.substr(hexPrefix));
        if (!bits) {
            return std::nullopt;
        }
        // "$FFFFFFFF" gives -1 and "$80000000" gives -2147483648.
        return static_cast<std::int32_t>(*bits);  // two's complement pattern
    }
    return ReadDecimal(text, false);
}

}  // namespace trisym
