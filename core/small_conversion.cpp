// The 64-bit kernel: the steps of DirectDigits without branches, eight
// positions at once from a table, and the sum of weights from a table.
#include "core/small_conversion.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "core/byte_swap.h"
#include "core/character_words.h"
#include "core/hexadecimal_digit.h"
#include "core/ternary_symbols.h"

// The vector kernel: GCC and Clang on x86-64; for Windows where vector
// spills to its 16-byte aligned stack are unaligned moves (core/CMakeLists.txt).
#if (defined(__GNUC__) || defined(__clang__)) && defined(__x86_64__) && \
    (!defined(_WIN32) || defined(TRISYM_UNALIGNED_VECTOR_MOVES))
#define TRISYM_AVX2_PLANES 1
#include <immintrin.h>
#else
#define TRISYM_AVX2_PLANES 0
#endif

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

// The lowest PlaneCount positions of SmallDigitPlanes at once, as two sets:
// bit k of the low half set when the digit at position k is 1, of the high
// half when it is I. Two positions more than LowDigits, in a table of
// about 75 KiB: two steps of every line fewer, for a load that the lanes
// overlap. Made at run time from LowDigits' own eight (a constant this
// size would slow every compilation).
constexpr int PlaneCount = LowCount + 2;
constexpr std::int64_t PlaneBound = SmallLucas[2 * (PlaneCount - 1) + 1];
using PlaneTable = std::array<std::uint32_t, 2 * PlaneBound + 1>;

PlaneTable MakeLowPlanes() {
    PlaneTable table{};
    for (std::int64_t r0 = -PlaneBound; r0 <= PlaneBound; ++r0) {
        std::uint32_t planes = 0;
        std::int64_t r = r0;
        for (int k = PlaneCount - 1; k >= LowCount; --k) {
            const Step step = StepAt(k, r);
            r = step.remainder;
            planes |= (step.digit > 0 ? 1U : step.digit < 0 ? 0x10000U : 0U) << k;
        }
        // The eight symbols of LowDigits, the top one in the lowest byte.
        const std::uint64_t word = LowDigits[static_cast<std::size_t>(r + LowBound)];
        for (int k = LowCount - 1; k >= 0; --k) {
            const auto symbol = static_cast<char>(word >> (8 * (LowCount - 1 - k)));
            planes |= (symbol == '1' ? 1U : symbol == 'I' ? 0x10000U : 0U) << k;
        }
        table[static_cast<std::size_t>(r0 + PlaneBound)] = planes;
    }
    return table;
}
// Made the first time a kernel runs: a program that converts no stream
// of lines does not wait for it.
const PlaneTable& LowPlanes() {
    static const PlaneTable table = MakeLowPlanes();
    return table;
}

// One chain of SmallDigitPlanes: a remainder and the digits so far.
struct Chain {
    std::int64_t r;
    std::uint64_t plus = 0;
    std::uint64_t minus = 0;
};

// The step of StepAt at one position, its digit shifted into the sets.
struct Position {
    std::int64_t above;   // a remainder above it gives 1: L(2k - 1)
    std::int64_t below;   // at or below it, I: -L(2k - 2)
    std::int64_t weight;  // L(2k)
};
inline void Advance(Chain& chain, const Position& at) {
    const bool plus = chain.r > at.above;
    const bool minus = chain.r <= at.below;
    const std::int64_t lower = chain.r - at.weight;
    const std::int64_t higher = chain.r + at.weight;
    if (Unpredictable(minus)) {
        chain.r = higher;
    }
    if (Unpredictable(plus)) {
        chain.r = lower;
    }
    chain.plus = 2 * chain.plus + static_cast<std::uint64_t>(plus);
    chain.minus = 2 * chain.minus + static_cast<std::uint64_t>(minus);
}

SmallPlanes Finish(const Chain& chain, const PlaneTable& lows) {
    const std::uint32_t low = lows[static_cast<std::size_t>(chain.r + PlaneBound)];
    return {chain.plus << PlaneCount | (low & 0xFFFFU), chain.minus << PlaneCount | low >> 16};
}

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
    return NonZeroByteTops((word & 0xFEFEFEFEFEFEFEFEU) ^ 0x3030303030303030U) &
           NonZeroByteTops((word & 0xDFDFDFDFDFDFDFDFU) ^ 0x4949494949494949U);
}

// The bytes of `word` moved up by `count` (< 8) bytes, the first ones zero.
constexpr std::uint64_t MovedUp(std::uint64_t word, std::size_t count) { return word << (8 * count); }

// Fewer than eight characters (at least one) as a word, the first one in
// its lowest byte, the rest zero, read without reading past them: two
// overlapping halves (or three single bytes) put together, the bytes they
// share the same in both.
std::uint64_t ShortWord(std::string_view text) {
    const std::size_t size = text.size();
    const auto byte = [&](std::size_t i) {
        return static_cast<std::uint64_t>(static_cast<unsigned char>(text[i]));
    };
    if (size < 4) {
        return byte(0) | MovedUp(byte(size / 2), size / 2) | MovedUp(byte(size - 1), size - 1);
    }
    std::uint32_t first = 0;
    std::uint32_t last = 0;
    std::memcpy(&first, text.data(), sizeof first);
    std::memcpy(&last, text.data() + size - 4, sizeof last);
    if constexpr (std::endian::native == std::endian::big) {
        first = static_cast<std::uint32_t>(ByteSwapped(first) >> 32);
        last = static_cast<std::uint32_t>(ByteSwapped(last) >> 32);
    }
    return first | MovedUp(last, size - 4);
}

constexpr std::uint64_t ZeroDigits = 0x3030303030303030U;

// Whether every byte of `word` is a decimal digit: its top half 3 and its
// bottom half at most 9 (adding 6 keeps it below 16). A byte that carries
// into the next fails the first test itself.
constexpr bool AllDigits(std::uint64_t word) {
    constexpr std::uint64_t Tops = 0xF0F0F0F0F0F0F0F0U;
    return ((word & Tops) | (((word + 0x0606060606060606U) & Tops) >> 4)) == 0x3333333333333333U;
}

// The number of eight digits (0 … 9 each, the first in the lowest byte):
// pairs, then fours, then the eight.
constexpr std::uint64_t EightDigits(std::uint64_t digits) {
    digits = (digits * 10 + (digits >> 8)) & 0x00FF00FF00FF00FFU;
    digits = (digits * 100 + (digits >> 16)) & 0x0000FFFF0000FFFFU;
    return (digits * 10000 + (digits >> 32)) & 0xFFFFFFFFU;
}

// The eight decimal digits of n < 10^8, 0 … 9 a byte, the first in the
// lowest byte when stored: halves of four digits in the two 32-bit halves,
// each split into hundreds and the rest by a product (x * 10486 >> 20 is
// x / 100 for x < 10^4), each of those into tens and units (x * 103 >> 10
// is x / 10 for x < 100); no part carries into the next.
constexpr std::uint64_t DigitsOfEightLowFirst(std::uint64_t n) {
    const std::uint64_t halves = n / 10000 | (n % 10000) << 32;
    const std::uint64_t hundreds = ((halves * 10486) >> 20) & 0x0000007F0000007FU;
    const std::uint64_t pairs = hundreds | (halves - hundreds * 100) << 16;
    const std::uint64_t tens = ((pairs * 103) >> 10) & 0x000F000F000F000FU;
    return tens | (pairs - tens * 10) << 8;
}
}  // namespace

std::optional<SmallInteger> ReadPlainInteger(std::string_view text) {
    SmallInteger integer;
    // The sign without a branch: half the lines of a stream may have one.
    const char first = text.empty() ? '\0' : text.front();
    integer.negative = first == '-';
    text.remove_prefix(static_cast<std::size_t>(first == '-' || first == '+'));
    const std::size_t size = text.size();
    if (size == 0 || size > PlainDecimalDigits) {
        return std::nullopt;
    }
    if (size > 2 * sizeof(std::uint64_t)) {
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
    // Up to sixteen digits as two words of eight, the first one's leading
    // bytes zero digits.
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    if (size >= 8) {
        high = LoadLowFirst(text.data());
        low = LoadLowFirst(text.data() + size - 8);
        if (!AllDigits(high) || !AllDigits(low)) {
            return std::nullopt;
        }
        high = size == 8 ? 0 : MovedUp(high - ZeroDigits, 16 - size);
        low -= ZeroDigits;
    } else {
        low = ShortWord(text) | MovedUp(ZeroDigits, size);
        if (!AllDigits(low)) {
            return std::nullopt;
        }
        low = MovedUp(low - ZeroDigits, 8 - size);
    }
    integer.magnitude = static_cast<std::int64_t>(EightDigits(high) * 100'000'000 + EightDigits(low));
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
    StoreLowFirst(text + (top - lowTop), low >> (8 * (LowCount - 1 - lowTop)));
    return static_cast<std::size_t>(top) + 1;
}

void SmallDigitPlanesByChains(std::span<const std::int64_t, SmallLanes> magnitudes,
                              std::span<SmallPlanes, SmallLanes> planes) {
    const PlaneTable& lows = LowPlanes();
    for (std::size_t first = 0; first < SmallLanes; first += 4) {
        const std::int64_t* m = magnitudes.data() + first;
        // The lanes share the top of the largest: above its own top a
        // lane's steps give zeros and leave its remainder as it is.
        const int top = TopOf(std::max(std::max(m[0], m[1]), std::max(m[2], m[3])));
        Chain a{m[0]};
        Chain b{m[1]};
        Chain c{m[2]};
        Chain d{m[3]};
        for (int k = top; k >= PlaneCount; --k) {
            const auto j = 2 * static_cast<std::size_t>(k);
            const Position at{SmallLucas[j - 1], -SmallLucas[j - 2], SmallLucas[j]};
            Advance(a, at);
            Advance(b, at);
            Advance(c, at);
            Advance(d, at);
        }
        planes[first] = Finish(a, lows);
        planes[first + 1] = Finish(b, lows);
        planes[first + 2] = Finish(c, lows);
        planes[first + 3] = Finish(d, lows);
    }
}

#if TRISYM_AVX2_PLANES
namespace {

// Four lanes of the vector kernel: their remainders and their sets.
struct VectorLanes {
    __m256i r;
    __m256i plus;
    __m256i minus;
};

__attribute__((target("avx2"))) VectorLanes LoadedLanes(const std::int64_t* magnitudes) {
    VectorLanes lanes{_mm256_setzero_si256(), _mm256_setzero_si256(), _mm256_setzero_si256()};
    std::memcpy(&lanes.r, magnitudes, sizeof lanes.r);
    return lanes;
}

// A lane's digit is a mask of its comparison, its remainder that less the
// weight where the digit is 1 and plus it where I, and each set doubled
// less the mask.
__attribute__((target("avx2"))) void StepLanes(VectorLanes& l, __m256i above, __m256i below, __m256i weight) {
    const __m256i p = _mm256_cmpgt_epi64(l.r, above);
    const __m256i m = _mm256_cmpgt_epi64(below, l.r);
    l.r = _mm256_add_epi64(_mm256_sub_epi64(l.r, _mm256_and_si256(p, weight)), _mm256_and_si256(m, weight));
    l.plus = _mm256_sub_epi64(_mm256_add_epi64(l.plus, l.plus), p);
    l.minus = _mm256_sub_epi64(_mm256_add_epi64(l.minus, l.minus), m);
}

// The steps of all the lanes, four a register, four registers side by side.
__attribute__((target("avx2"))) void PlanesByRegisters(std::span<const std::int64_t, SmallLanes> magnitudes,
                                                       std::span<SmallPlanes, SmallLanes> planes) {
    static_assert(SmallLanes == 16, "four registers, one a variable");
    VectorLanes a = LoadedLanes(magnitudes.data());
    VectorLanes b = LoadedLanes(magnitudes.data() + 4);
    VectorLanes c = LoadedLanes(magnitudes.data() + 8);
    VectorLanes d = LoadedLanes(magnitudes.data() + 12);
    const int top = TopOf(*std::max_element(magnitudes.begin(), magnitudes.end()));
    for (int k = top; k >= PlaneCount; --k) {
        const auto j = 2 * static_cast<std::size_t>(k);
        const __m256i above = _mm256_set1_epi64x(SmallLucas[j - 1]);
        const __m256i below = _mm256_set1_epi64x(1 - SmallLucas[j - 2]);  // r < below: r <= -L(2k - 2)
        const __m256i weight = _mm256_set1_epi64x(SmallLucas[j]);
        StepLanes(a, above, below, weight);
        StepLanes(b, above, below, weight);
        StepLanes(c, above, below, weight);
        StepLanes(d, above, below, weight);
    }
    std::array<std::int64_t, SmallLanes> remainders{};
    std::array<std::uint64_t, SmallLanes> pluses{};
    std::array<std::uint64_t, SmallLanes> minuses{};
    std::size_t first = 0;
    for (const VectorLanes* lanes : {&a, &b, &c, &d}) {
        std::memcpy(remainders.data() + first, &lanes->r, sizeof lanes->r);
        std::memcpy(pluses.data() + first, &lanes->plus, sizeof lanes->plus);
        std::memcpy(minuses.data() + first, &lanes->minus, sizeof lanes->minus);
        first += 4;
    }
    const PlaneTable& lows = LowPlanes();
    for (std::size_t lane = 0; lane < SmallLanes; ++lane) {
        planes[lane] = Finish(Chain{remainders[lane], pluses[lane], minuses[lane]}, lows);
    }
}

const bool HasAvx2 = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}();

}  // namespace
#endif

void SmallDigitPlanes(std::span<const std::int64_t, SmallLanes> magnitudes,
                      std::span<SmallPlanes, SmallLanes> planes) {
#if TRISYM_AVX2_PLANES
    if (HasAvx2) {
        PlanesByRegisters(magnitudes, planes);
        return;
    }
#endif
    SmallDigitPlanesByChains(magnitudes, planes);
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

std::size_t WriteSmallDecimal(std::int64_t value, char* text) {
    char* at = text;
    *at = '-';
    at += static_cast<std::ptrdiff_t>(value < 0);
    auto magnitude = static_cast<std::uint64_t>(value < 0 ? -value : value);
    // Above sixteen digits (at most three more), those first.
    if (magnitude >= 10'000'000'000'000'000U) {
        const std::uint64_t top = magnitude / 10'000'000'000'000'000U;
        magnitude %= 10'000'000'000'000'000U;
        const std::uint64_t digits = DigitsOfEightLowFirst(top);
        const auto count = static_cast<std::size_t>(8 - std::countr_zero(digits) / 8);
        StoreLowFirst(at, (digits + ZeroDigits) >> (8 * (8 - count)));
        at += count;
        StoreLowFirst(at, DigitsOfEightLowFirst(magnitude / 100'000'000) + ZeroDigits);
        StoreLowFirst(at + 8, DigitsOfEightLowFirst(magnitude % 100'000'000) + ZeroDigits);
        return static_cast<std::size_t>(at + 16 - text);
    }
    const std::uint64_t high = DigitsOfEightLowFirst(magnitude / 100'000'000);
    const std::uint64_t low = DigitsOfEightLowFirst(magnitude % 100'000'000);
    if (high != 0) {
        // The leading zeros are the lowest zero bytes of the first eight.
        const auto count = static_cast<std::size_t>(8 - std::countr_zero(high) / 8);
        StoreLowFirst(at, (high + ZeroDigits) >> (8 * (8 - count)));
        StoreLowFirst(at + count, low + ZeroDigits);
        return static_cast<std::size_t>(at + count + 8 - text);
    }
    // At least one digit, for 0.
    const auto count = static_cast<std::size_t>(8 - std::countr_zero(low | std::uint64_t{1} << 56) / 8);
    StoreLowFirst(at, (low + ZeroDigits) >> (8 * (8 - count)));
    return static_cast<std::size_t>(at + count - text);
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
