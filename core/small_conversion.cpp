// The 64-bit kernel: the steps of DirectDigits without branches, eight
// positions at once from a table, and the sum of weights from a table.
#include "core/small_conversion.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "core/byte_swap.h"
#include "core/hexadecimal_digit.h"
#include "core/ternary_symbols.h"

namespace trisym::any_size {

namespace {

// The weights of the positions 0 … 44 of a small text: 1, then L(2k).
constexpr std::array<std::int64_t, SmallTernaryDigits> MakeSmallWeights() {
    std::array<std::int64_t, SmallTernaryDigits> weights{1};
    for (std::size_t k = 1; k < SmallTernaryDigits; ++k) {
        weights[k] = SmallLucas[2 * k];
    }
    return weights;
}

constexpr std::array<std::int64_t, SmallTernaryDigits> SmallWeights = MakeSmallWeights();

// A small text's value, eight positions at a time: the positions 8g … 8g + 7
// are eight bytes of a word (position 8g in the lowest byte); one bit per
// byte says which of them are 1, another which are I ('1' is 0x31, 'I' 0x49,
// 'i' 0x69, '0' 0x30: bit 0 marks a non-zero digit, bit 3 an I), the eight
// bits gathered into a byte index a table of the sums of their weights.
constexpr std::size_t WeightGroups = (SmallTernaryDigits + 7) / 8;

constexpr std::array<std::array<std::int64_t, 256>, WeightGroups> MakeGroupSums() {
    std::array<std::array<std::int64_t, 256>, WeightGroups> sums{};
    for (std::size_t g = 0; g < WeightGroups; ++g) {
        for (std::size_t bits = 0; bits < 256; ++bits) {
            std::int64_t sum = 0;
            for (std::size_t i = 0; i < 8; ++i) {
                const std::size_t k = 8 * g + i;
                if ((bits >> i & 1U) != 0 && k < SmallTernaryDigits) {
                    sum += SmallWeights[k];
                }
            }
            sums[g][bits] = sum;
        }
    }
    return sums;
}
constexpr std::array<std::array<std::int64_t, 256>, WeightGroups> GroupSums = MakeGroupSums();

// Bit 0 of each byte of `flags` (the others clear) gathered into one byte,
// byte i's to bit i: the product puts each at bit 56 + i, and no two
// partial products meet or carry.
constexpr std::size_t GatheredBits(std::uint64_t flags) {
    return static_cast<std::size_t>((flags * 0x0102040810204080U) >> 56);
}

// For a magnitude of bit width w (in [2^(w-1), 2^w)), the smallest top
// position m of 2^(w-1): L(2m + 1) >= 2^(w-1). A width spans a factor of 2
// and consecutive L(2m + 1) a factor of more than 2, so the magnitude's top
// is m or m + 1.
constexpr std::array<int, 65> MakeTopOfWidth() {
    std::array<int, 65> tops{};
    for (int w = 1; w < 64; ++w) {
        const std::int64_t low = std::int64_t{1} << (w - 1);
        int m = 0;
        while (2 * m + 1 < static_cast<int>(SmallLucasCount) &&
               SmallLucas[2 * static_cast<std::size_t>(m) + 1] < low) {
            ++m;
        }
        tops[static_cast<std::size_t>(w)] = m;
    }
    return tops;
}
constexpr std::array<int, 65> TopOfWidth = MakeTopOfWidth();

// A test whose outcome no predictor guesses (the digits of random numbers):
// compilers then choose a select over a branch.
constexpr bool Unpredictable(bool condition) {
#if defined(__GNUC__) || defined(__clang__)
    return __builtin_expect_with_probability(condition, true, 0.5);
#else
    return condition;
#endif
}

// One step of the top-down conversion at position k >= 1, without a branch:
// the digit, and the remainder it leaves. Both candidates of the remainder
// are formed beside the tests, so a step costs a test and two selects.
struct Step {
    int digit;
    std::int64_t remainder;
};
constexpr Step StepAt(int k, std::int64_t r) {
    const auto j = 2 * static_cast<std::size_t>(k);
    const std::int64_t weight = SmallLucas[j];
    const bool plus = r > SmallLucas[j - 1];
    const bool minus = r <= -SmallLucas[j - 2];
    const std::int64_t lower = r - weight;
    const std::int64_t higher = r + weight;
    std::int64_t next = r;
    if (Unpredictable(minus)) {
        next = higher;
    }
    if (Unpredictable(plus)) {
        next = lower;
    }
    return {static_cast<int>(plus) - static_cast<int>(minus), next};
}

// The positions the table below gives at once: LowCount - 1 … 0, eight
// symbols in one 64-bit word (the top one in the lowest byte). Before the
// step at position k the remainder lies in [-L(2k + 1), L(2k + 1)].
constexpr int LowCount = 8;
constexpr std::int64_t LowBound = SmallLucas[2 * (LowCount - 1) + 1];

constexpr std::array<std::uint64_t, 2 * LowBound + 1> MakeLowDigits() {
    std::array<std::uint64_t, 2 * LowBound + 1> table{};
    for (std::int64_t r0 = -LowBound; r0 <= LowBound; ++r0) {
        std::uint64_t word = 0;
        std::int64_t r = r0;
        for (int k = LowCount - 1; k >= 0; --k) {
            int digit = 0;
            if (k > 0) {
                const Step step = StepAt(k, r);
                digit = step.digit;
                r = step.remainder;
            } else {
                digit = static_cast<int>(r > 0) - static_cast<int>(r < 0);
            }
            const auto symbol = static_cast<std::uint64_t>(static_cast<unsigned char>(SymbolOf(digit)));
            word |= symbol << (8 * (LowCount - 1 - k));
        }
        table[static_cast<std::size_t>(r0 + LowBound)] = word;
    }
    return table;
}
constexpr std::array<std::uint64_t, 2 * LowBound + 1> LowDigits = MakeLowDigits();

// The top position of a magnitude (0 for 0): the smallest m with
// L(2m + 1) >= magnitude.
int TopOf(std::int64_t magnitude) {
    const int width = std::bit_width(static_cast<std::uint64_t>(magnitude));
    const int top = TopOfWidth[static_cast<std::size_t>(width)];
    return top + static_cast<int>(SmallLucas[2 * static_cast<std::size_t>(top) + 1] < magnitude);
}

// The same positions as LowDigits as two sets: bit k of the low byte set
// when the digit at position k is 1, of the high byte when it is I.
constexpr std::array<std::uint16_t, 2 * LowBound + 1> MakeLowPlanes() {
    std::array<std::uint16_t, 2 * LowBound + 1> table{};
    for (std::int64_t r0 = -LowBound; r0 <= LowBound; ++r0) {
        unsigned planes = 0;
        std::int64_t r = r0;
        for (int k = LowCount - 1; k >= 0; --k) {
            int digit = 0;
            if (k > 0) {
                const Step step = StepAt(k, r);
                digit = step.digit;
                r = step.remainder;
            } else {
                digit = static_cast<int>(r > 0) - static_cast<int>(r < 0);
            }
            planes |= (digit > 0 ? 1U : digit < 0 ? 0x100U : 0U) << k;
        }
        table[static_cast<std::size_t>(r0 + LowBound)] = static_cast<std::uint16_t>(planes);
    }
    return table;
}
constexpr std::array<std::uint16_t, 2 * LowBound + 1> LowPlanes = MakeLowPlanes();

// Eight bytes of 0 or 1 from the eight bits of an index, as a word that
// stored in memory (whatever the machine's byte order) puts bit i at byte i
// (Straight) or bit 7 - i at byte i (Reversed): '0' in every byte plus
// these, plus 0x19 times those of the I's, are eight symbols ('1' is '0' +
// 1, 'I' is '0' + 0x19, and no byte carries).
constexpr std::uint64_t AtByte(std::size_t i, std::uint64_t value) {
    return value << (std::endian::native == std::endian::little ? 8 * i : 56 - 8 * i);
}
constexpr std::array<std::uint64_t, 256> MakeBytesOfBits(bool reversed) {
    std::array<std::uint64_t, 256> table{};
    for (std::size_t bits = 0; bits < 256; ++bits) {
        for (std::size_t i = 0; i < 8; ++i) {
            table[bits] |= AtByte(i, bits >> (reversed ? 7 - i : i) & 1U);
        }
    }
    return table;
}
constexpr std::array<std::uint64_t, 256> StraightBytes = MakeBytesOfBits(false);
constexpr std::array<std::uint64_t, 256> ReversedBytes = MakeBytesOfBits(true);
constexpr std::uint64_t ZeroSymbols = 0x3030303030303030U;
constexpr std::uint64_t MinusStep = 'I' - '0';

// The eight symbols of the positions whose bits are the eight from `shift`
// on of the two sets.
std::uint64_t SymbolsOf(const std::array<std::uint64_t, 256>& bytes, std::uint64_t plus, std::uint64_t minus,
                        int shift) {
    return ZeroSymbols + bytes[(plus >> shift) & 0xFFU] + MinusStep * bytes[(minus >> shift) & 0xFFU];
}

void StoreWord(char* text, std::uint64_t word) { std::memcpy(text, &word, sizeof word); }

// Eight symbols from a word, its lowest byte first.
void StoreSymbols(char* text, std::uint64_t word) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(text, &word, sizeof word);
    } else {
        for (std::size_t i = 0; i < sizeof word; ++i) {
            text[i] = static_cast<char>(word >> (8 * i));
        }
    }
}

// The eight characters that end at `end`, the last of them in the lowest
// byte.
std::uint64_t WordEndingAt(const char* end) {
    std::uint64_t word = 0;
    std::memcpy(&word, end - 8, sizeof word);
    if constexpr (std::endian::native == std::endian::little) {
        word = ByteSwapped(word);
    }
    return word;
}

// The top bit of each byte of `word` that is not '1', '0', 'I' or 'i' (0x31,
// 0x30, 0x49, 0x69), the other bits clear: a byte is 0 or 1 with its lowest
// bit cleared, or 'I' with bit 5 cleared, when it is one of them. The test
// of a byte for zero carries into no other byte.
constexpr std::uint64_t NonTernaryBytes(std::uint64_t word) {
    constexpr std::uint64_t Seven = 0x7F7F7F7F7F7F7F7FU;
    constexpr std::uint64_t Top = 0x8080808080808080U;
    const auto non_zero = [](std::uint64_t x) { return (((x & Seven) + Seven) | x) & Top; };
    return non_zero((word & 0xFEFEFEFEFEFEFEFEU) ^ 0x3030303030303030U) &
           non_zero((word & 0xDFDFDFDFDFDFDFDFU) ^ 0x4949494949494949U);
}

}  // namespace

std::optional<SmallInteger> ReadPlainInteger(std::string_view text) {
    SmallInteger integer;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        integer.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.size() > PlainDecimalDigits) {
        return std::nullopt;
    }
    std::uint64_t magnitude = 0;
    for (const char c : text) {
        const auto digit = static_cast<std::uint64_t>(static_cast<unsigned char>(c)) - '0';
        if (digit > 9) {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + digit;
    }
    integer.magnitude = static_cast<std::int64_t>(magnitude);
    return integer;
}

std::optional<std::int64_t> SmallMagnitude(const IntegerText& integer) {
    // Digits that cannot overflow 64 unsigned bits: 16 hexadecimal, 19 decimal.
    if (integer.digits.size() > (integer.hexadecimal ? 16U : 19U)) {
        return std::nullopt;
    }
    std::uint64_t magnitude = 0;
    if (integer.hexadecimal) {
        for (const char c : integer.digits) {
            magnitude = (magnitude << 4) | static_cast<std::uint64_t>(HexadecimalDigit(c));
        }
    } else {
        // A constant base: a multiplication by ten is two quick additions.
        for (const char c : integer.digits) {
            magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
        }
    }
    if (magnitude > static_cast<std::uint64_t>(SmallLimit)) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(magnitude);
}

std::size_t SmallDigits(std::int64_t magnitude, bool negative, char* text) {
    const int top = TopOf(magnitude);
    const char* symbols = negative ? "10I" : "I01";
    std::int64_t r = magnitude;
    for (int k = top; k >= LowCount; --k) {
        const Step step = StepAt(k, r);
        r = step.remainder;
        text[top - k] = symbols[1 + step.digit];
    }
    std::uint64_t low = LowDigits[static_cast<std::size_t>(r + LowBound)];
    if (negative) {
        // '1' and 'I' are the odd symbols, and '1' ^ 'I' is 0x78.
        low ^= (low & 0x0101010101010101U) * 0x78U;
    }
    const int lowTop = std::min(top, LowCount - 1);
    StoreSymbols(text + (top - lowTop), low >> (8 * (LowCount - 1 - lowTop)));
    return static_cast<std::size_t>(top) + 1;
}

void SmallDigitPlanes(std::span<const std::int64_t, SmallLanes> magnitudes,
                      std::span<SmallPlanes, SmallLanes> planes) {
    // The lanes share the top of the largest: above its own top a lane's
    // steps give zeros and leave its remainder as it is.
    const int top = TopOf(*std::max_element(magnitudes.begin(), magnitudes.end()));
    std::array<std::int64_t, SmallLanes> r{};
    std::array<std::uint64_t, SmallLanes> plus{};
    std::array<std::uint64_t, SmallLanes> minus{};
    std::copy(magnitudes.begin(), magnitudes.end(), r.begin());
    for (int k = top; k >= LowCount; --k) {
        for (std::size_t lane = 0; lane < SmallLanes; ++lane) {
            const Step step = StepAt(k, r[lane]);
            r[lane] = step.remainder;
            plus[lane] = 2 * plus[lane] + static_cast<std::uint64_t>(step.digit > 0);
            minus[lane] = 2 * minus[lane] + static_cast<std::uint64_t>(step.digit < 0);
        }
    }
    for (std::size_t lane = 0; lane < SmallLanes; ++lane) {
        const std::uint64_t low = LowPlanes[static_cast<std::size_t>(r[lane] + LowBound)];
        planes[lane] = {plus[lane] << LowCount | (low & 0xFFU), minus[lane] << LowCount | low >> 8};
    }
}

std::size_t WriteSmallText(SmallPlanes planes, bool negative, bool mirrored, char* text) {
    const std::uint64_t plus = negative ? planes.minus : planes.plus;
    const std::uint64_t minus = negative ? planes.plus : planes.minus;
    const int top = std::max(static_cast<int>(std::bit_width(plus | minus)) - 1, 0);
    // The symbols top … 0, eight a store from the top; with the sets moved
    // up by eight, the bits of the last store below position 0 are zeros
    // (written past the end, as the room allows).
    for (int shift = top + 1, at = 0; shift > 0; shift -= 8, at += 8) {
        StoreWord(text + at, SymbolsOf(ReversedBytes, plus << 8, minus << 8, shift));
    }
    const auto count = static_cast<std::size_t>(top) + 1;
    if (!mirrored || top == 0) {
        return count;
    }
    // A comma, then the positions 1 … top.
    text[count] = ',';
    char* mirror = text + count + 1;
    for (int shift = 1; shift <= top; shift += 8, mirror += 8) {
        StoreWord(mirror, SymbolsOf(StraightBytes, plus, minus, shift));
    }
    return 2 * count;
}

std::optional<std::int64_t> PlainSmallValue(std::string_view text) {
    const std::size_t size = text.size();
    if (size == 0 || size > SmallTernaryDigits) {
        return std::nullopt;
    }
    constexpr std::uint64_t Low = 0x0101010101010101U;
    std::int64_t sum = 0;
    std::uint64_t invalid = 0;
    for (std::size_t g = 0; 8 * g < size; ++g) {
        // Byte i of the word is position 8g + i, for the bytes of `held`.
        const std::size_t left = size - 8 * g;
        std::uint64_t word = 0;
        std::uint64_t held = ~std::uint64_t{0};
        if (left >= 8) {
            word = WordEndingAt(text.data() + left);
        } else {
            held >>= 8 * (8 - left);
            if (size >= 8) {
                // The first eight characters, less those of the group before.
                word = WordEndingAt(text.data() + 8) >> (8 * (8 - left));
            } else {
                for (std::size_t i = 0; i < left; ++i) {
                    word |= static_cast<std::uint64_t>(static_cast<unsigned char>(text[left - 1 - i])) << (8 * i);
                }
            }
        }
        invalid |= NonTernaryBytes(word) & held;
        const std::uint64_t minus = (word >> 3) & Low;
        const std::uint64_t plus = word & ~(word >> 3) & Low;
        sum += GroupSums[g][GatheredBits(plus)] - GroupSums[g][GatheredBits(minus)];
    }
    if (invalid != 0) {
        return std::nullopt;
    }
    return sum;
}

std::int64_t SmallValueOf(std::string_view digits) { return digits.empty() ? 0 : *PlainSmallValue(digits); }

}  // namespace trisym::any_size
