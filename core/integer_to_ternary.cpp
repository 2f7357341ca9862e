// Integer to ternary: the digits of |N| top down by Lucas numbers
// (direct_digits.h), written to the store as counting |N| units up from zero
// would leave it, then the text: the digits, negated for negative N, and
// their mirror after the comma.
#include "core/integer_to_ternary.h"

#include <array>
#include <cstdint>
#include <string>

#include "core/direct_digits.h"
#include "core/lucas.h"
#include "core/ternary_symbols.h"

namespace trisym {

namespace {

// The top position of 2^31, the largest magnitude: L(45) is the first Lucas
// number of odd index above it.
constexpr int MaxTop = 22;
static_assert(SmallLucas[2 * MaxTop + 1] >= std::int64_t{1} << 31 && SmallLucas[2 * MaxTop - 1] < std::int64_t{1}
                                                                                                      << 31);

// The line is built around the units digit, which has the same place
// whatever the top position: position k at Units - k, the comma at Units + 1,
// position -k at Units + 1 + k; the prefix goes before the top digit.
constexpr int PrefixLength = static_cast<int>(std::char_traits<char>::length(TernaryLinePrefix));
constexpr int Units = PrefixLength + MaxTop;
constexpr int LineCapacity = Units + 2 + MaxTop;

// What counting leaves in the cells of positions k and -k, the only ones it
// writes: the digit d at both, and a cell that reads 0 came there from -1,
// so its PlusFlag was last written as 0.
void StoreCountedPair(DigitStore& store, int k, int d) {
    const auto zero = static_cast<std::uint8_t>(d == 0 ? 1 : 0);
    const auto plus = static_cast<std::uint8_t>(d > 0 ? 1 : 0);
    for (const int cell : {PositionBias + k, PositionBias - k}) {
        store.ZeroFlag[cell] = zero;
        store.PlusFlag[cell] = plus;
    }
}

}  // namespace

ConversionText IntegerToTernary(std::int32_t n, DigitStore& store) {
    const bool negative = n < 0;
    // -INT32_MIN does not fit in 32 signed bits; the magnitude does in 64.
    const std::int64_t magnitude = negative ? -static_cast<std::int64_t>(n) : n;

    // Counting to 0 touches no cell.
    if (n == 0) {
        store.ResetDigits();
        return {TernaryLinePrefix + std::string("0"), "0"};
    }

    // Counting touches positions -top..top and leaves every other byte as
    // the reset does.
    store.ResetDigits();
    std::array<char, LineCapacity> line;
    // The digits of |N|, negated for negative N.
    const int sign = negative ? -1 : 1;
    const int top = DirectDigits(magnitude, SmallLucasOf, [&](int k, int d) {
        const char symbol = SymbolOf(sign * d);
        line[Units - k] = symbol;
        line[Units + 1 + k] = symbol;
        StoreCountedPair(store, k, d);
    });

    // The prefix, positions top..0, and for more than one digit the comma
    // and the mirror -1..-top.
    const int start = Units - top - PrefixLength;
    std::char_traits<char>::copy(line.data() + start, TernaryLinePrefix, PrefixLength);
    line[Units + 1] = ',';
    const int end = top > 0 ? Units + 2 + top : Units + 1;
    return {std::string(line.data() + start, line.data() + end),
            std::string(line.data() + Units - top, line.data() + Units + 1)};
}

}  // namespace trisym
