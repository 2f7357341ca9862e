// Integer to ternary: count |N| units up from zero, read positions 25..0,
// strip leading zeros, negate the digits for negative N and mirror the
// integer part into the fractional part.
#include "core/integer_to_ternary.h"

#include <array>
#include <string>
#include <string_view>

#include "core/bulk_count.h"

namespace trisym {

namespace {

// Positions 0..ReadOutTop are read; nothing counted by the program gets
// past position 22.
constexpr int ReadOutTop = 25;

char SymbolOf(int digit) {
    if (digit == 0) {
        return '0';
    }
    return digit > 0 ? '1' : 'I';
}

}  // namespace

ConversionText IntegerToTernary(std::int32_t n, DigitStore& store) {
    const bool negative = n < 0;
    // -INT32_MIN does not fit in 32 signed bits; the magnitude does in 32
    // unsigned ones.
    const auto magnitude = static_cast<std::uint32_t>(negative ? -static_cast<std::int64_t>(n) : n);

    CountFromZero(store, magnitude);

    if (n == 0 || n == 1 || n == -1) {
        const char* single = n == 0 ? "0" : (n == 1 ? "1" : "I");
        return {TernaryLinePrefix + std::string(single), single};
    }

    // Positions 25..0, leading zeros stripped, digits negated for negative N.
    std::array<char, ReadOutTop + 1> digits{};
    std::size_t length = 0;
    for (int position = ReadOutTop; position >= 0; --position) {
        const int digit = store.DigitAt(position) * (negative ? -1 : 1);
        if (length == 0 && digit == 0) {
            continue;
        }
        digits[length++] = SymbolOf(digit);
    }
    const std::string_view digitText(digits.data(), length);

    ConversionText text;
    text.ClipboardText = digitText;
    text.ResultLine += TernaryLinePrefix;
    text.ResultLine += digitText;
    text.ResultLine += ',';
    text.ResultLine.append(digitText.rbegin() + 1, digitText.rend());  // the mirror
    return text;
}

}  // namespace trisym
