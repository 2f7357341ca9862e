// Conversions of any size: the text is read and measured first, then the
// value goes through the steps of DirectDigits (or the sum of its weights):
// for a 64-bit magnitude in a form of their own that streams of random
// numbers convert quickly, with BigInteger and DirectDigits itself above.
#include "core/any_size_conversion.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "core/big_integer.h"
#include "core/direct_digits.h"
#include "core/lucas_window.h"

namespace trisym::any_size {

namespace {

// L(0) … L(89), the largest Lucas number of odd index below 2^63.
constexpr std::size_t SmallLucasCount = 90;

constexpr std::array<std::int64_t, SmallLucasCount> MakeSmallLucas() {
    std::array<std::int64_t, SmallLucasCount> lucas{2, 1};
    for (std::size_t j = 2; j < SmallLucasCount; ++j) {
        lucas[j] = lucas[j - 1] + lucas[j - 2];
    }
    return lucas;
}

constexpr std::array<std::int64_t, SmallLucasCount> SmallLucas = MakeSmallLucas();

// Magnitudes up to L(89) have their top position at most 44 (L(2m + 1) must
// reach the magnitude), so every Lucas number DirectDigits asks for is in the
// table; the values of ternary texts of up to 45 significant digits stay
// within L(89) too: 1 + L(2) + … + L(2m) = L(2m + 1).
constexpr std::int64_t SmallLimit = SmallLucas[SmallLucasCount - 1];
constexpr std::size_t SmallTernaryDigits = 45;
static_assert(SmallLimit == 3'980'154'972'736'918'051);

const auto SmallLucasOf = [](int j) { return SmallLucas[static_cast<std::size_t>(j)]; };

// The weights of the positions 0 … 44 of a small text: 1, then L(2k).
constexpr std::array<std::int64_t, SmallTernaryDigits> MakeSmallWeights() {
    std::array<std::int64_t, SmallTernaryDigits> weights{1};
    for (std::size_t k = 1; k < SmallTernaryDigits; ++k) {
        weights[k] = SmallLucas[2 * k];
    }
    return weights;
}

constexpr std::array<std::int64_t, SmallTernaryDigits> SmallWeights = MakeSmallWeights();

// Digits and symbols both ways without a branch: the digits are random.
char SymbolOf(int digit) { return "I01"[digit + 1]; }

// '1', '0', 'I' or 'i' ('I' | 0x20 is 'i'; '1' and '0' have that bit).
int DigitOf(char symbol) { return static_cast<int>(symbol == '1') - static_cast<int>((symbol | 0x20) == 'i'); }

void AppendMagnitude(std::int64_t magnitude, std::string& out) {
    std::array<char, std::numeric_limits<std::int64_t>::digits10 + 1> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), magnitude).ptr;
    out.append(text.data(), end);
}

void AppendMagnitude(const BigInteger& magnitude, std::string& out) { out += magnitude.str(); }

template <typename Integer>
void AppendSigned(const Integer& magnitude, bool negative, std::string& out) {
    if (negative && magnitude != 0) {
        out += '-';
    }
    AppendMagnitude(magnitude, out);
}

constexpr std::uint64_t ByteSwapped(std::uint64_t word) {
#if defined(__GNUC__) || defined(__clang__)
    return __builtin_bswap64(word);
#else
    std::uint64_t swapped = 0;
    for (std::size_t i = 0; i < sizeof word; ++i, word >>= 8) {
        swapped = (swapped << 8) | (word & 0xFFU);
    }
    return swapped;
#endif
}

// Writes a comma and the mirror after the `count` digits before the comma at
// `text` (room for 2 * count characters): those digits except the last,
// reversed; nothing for one digit. Returns the length of the whole text.
std::size_t WriteMirror(char* text, std::size_t count) {
    if (count < 2) {
        return count;
    }
    text[count] = ',';
    // Eight at a time: a word read from the end of what is left, its bytes
    // turned round (whatever the machine's byte order), is the next eight
    // of the mirror.
    const char* from = text + count - 1;  // one past what is left to mirror
    char* to = text + count + 1;
    std::size_t left = count - 1;
    for (; left >= 8; left -= 8, from -= 8, to += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, from - 8, sizeof word);
        word = ByteSwapped(word);
        std::memcpy(to, &word, sizeof word);
    }
    for (std::size_t i = 0; i < left; ++i) {
        to[i] = from[-1 - static_cast<std::ptrdiff_t>(i)];
    }
    return 2 * count;
}

// The same after the digits that end `out` from `start`.
void AppendMirror(std::size_t start, std::string& out) {
    const std::size_t count = out.size() - start;
    out.resize(start + 2 * count);
    out.resize(start + WriteMirror(out.data() + start, count));
}

// " = ", the weights of the non-zero digits of `digits` (the digits before
// the comma, the top first) with their signs, " = ". Zero: " = ".
void AppendWeights(std::string_view digits, std::string& out) {
    out += " = ";
    const int top = static_cast<int>(digits.size()) - 1;
    bool first = true;
    const auto weigh = [&](auto&& lucas) {
        for (int k = top; k >= 0; --k) {
            const int digit = DigitOf(digits[static_cast<std::size_t>(top - k)]);
            if (digit == 0) {
                continue;
            }
            if (first) {
                out += digit < 0 ? "-" : "";
            } else {
                out += digit < 0 ? " - " : " + ";
            }
            first = false;
            if (k == 0) {
                out += '1';
            } else {
                AppendMagnitude(lucas(2 * k), out);
            }
        }
    };
    if (digits.size() <= SmallTernaryDigits) {
        weigh(SmallLucasOf);
    } else {
        weigh(LucasWindow<BigInteger>{});
    }
    if (!first) {
        out += " = ";
    }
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
            const auto symbol = static_cast<std::uint64_t>(static_cast<unsigned char>("I01"[digit + 1]));
            word |= symbol << (8 * (LowCount - 1 - k));
        }
        table[static_cast<std::size_t>(r0 + LowBound)] = word;
    }
    return table;
}
constexpr std::array<std::uint64_t, 2 * LowBound + 1> LowDigits = MakeLowDigits();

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

// Writes the symbols of ±magnitude (magnitude <= SmallLimit), the top first,
// into `text` (room for SmallTernaryDigits + 8); returns how many.
std::size_t SmallDigits(std::int64_t magnitude, bool negative, char* text) {
    const int width = std::bit_width(static_cast<std::uint64_t>(magnitude));
    int top = TopOfWidth[static_cast<std::size_t>(width)];
    top += static_cast<int>(SmallLucas[2 * static_cast<std::size_t>(top) + 1] < magnitude);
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

// The digits of ±magnitude in `form`, appended: for a 64-bit magnitude in a
// buffer of its own first, so that the output grows once.
template <typename Integer, typename Lucas>
void AppendRepresentation(const Integer& magnitude, bool negative, Lucas&& lucas, TernaryForm form,
                          std::string& out) {
    const std::size_t start = out.size();
    const int sign = negative ? -1 : 1;
    std::size_t count = 0;
    if constexpr (std::is_integral_v<Integer>) {
        std::array<char, 2 * SmallTernaryDigits + 8> text;  // written before it is read
        count = SmallDigits(magnitude, negative, text.data());
        out.append(text.data(), form == TernaryForm::IntegerPart ? count : WriteMirror(text.data(), count));
    } else {
        DirectDigits(magnitude, lucas, [&](int, int digit) { out += SymbolOf(sign * digit); });
        count = out.size() - start;
        if (form != TernaryForm::IntegerPart) {
            AppendMirror(start, out);
        }
    }
    if (form == TernaryForm::Explained) {
        const std::string digits = out.substr(start, count);
        AppendWeights(digits, out);
        AppendSigned(magnitude, negative, out);
    }
}

// The magnitude of `integer` when it is at most SmallLimit.
std::optional<std::int64_t> SmallMagnitude(const IntegerText& integer) {
    // Digits that cannot overflow 64 unsigned bits: 16 hexadecimal, 19 decimal.
    if (integer.Digits.size() > (integer.Hexadecimal ? 16U : 19U)) {
        return std::nullopt;
    }
    std::uint64_t magnitude = 0;
    if (integer.Hexadecimal) {
        for (const char c : integer.Digits) {
            // '0'-'9', or 'a'-'f' in either case.
            const int digit = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
            magnitude = (magnitude << 4) | static_cast<std::uint64_t>(digit);
        }
    } else {
        // A constant base: a multiplication by ten is two quick additions.
        for (const char c : integer.Digits) {
            magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
        }
    }
    if (magnitude > static_cast<std::uint64_t>(SmallLimit)) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(magnitude);
}

BigInteger BigMagnitude(const IntegerText& integer) {
    std::string text;
    text.reserve(integer.Digits.size() + 2);
    if (integer.Hexadecimal) {
        text += "0x";
    }
    text += integer.Digits;
    return BigInteger(text);
}

// The sum of the weights of `digits` (significant digits before the comma,
// the top first): with 64-bit integers for up to SmallTernaryDigits of them.
std::int64_t SmallValueOf(std::string_view digits) {
    std::int64_t sum = 0;
    for (std::size_t k = 0; k < digits.size(); ++k) {
        sum += DigitOf(digits[digits.size() - 1 - k]) * SmallWeights[k];
    }
    return sum;
}

BigInteger BigValueOf(std::string_view digits) {
    BigInteger sum = 0;
    LucasWindow<BigInteger> lucas;
    for (std::size_t k = 0; k < digits.size(); ++k) {
        const int digit = DigitOf(digits[digits.size() - 1 - k]);
        if (digit == 0) {
            continue;
        }
        if (k == 0) {
            sum += digit;
        } else if (digit > 0) {
            sum += lucas(2 * static_cast<int>(k));
        } else {
            sum -= lucas(2 * static_cast<int>(k));
        }
    }
    return sum;
}

template <typename Integer>
void AppendValue(const Integer& value, std::string_view digits, bool explained, std::string& out) {
    if (explained) {
        const std::size_t start = out.size();
        if (digits.empty()) {
            out += '0';
        }
        for (const char c : digits) {
            out += SymbolOf(DigitOf(c));
        }
        AppendMirror(start, out);
        AppendWeights(digits, out);
    }
    if (value < 0) {
        out += '-';
        AppendMagnitude(Integer(-value), out);
    } else {
        AppendMagnitude(value, out);
    }
}

}  // namespace

std::optional<InputError> AppendTernary(std::string_view text, TernaryForm form, std::string& out) {
    const auto read = ReadIntegerText(text, form == TernaryForm::Explained);
    if (const auto* error = std::get_if<InputError>(&read)) {
        return *error;
    }
    const auto& integer = std::get<IntegerText>(read);
    if (const auto small = SmallMagnitude(integer)) {
        AppendRepresentation(*small, integer.Negative, SmallLucasOf, form, out);
    } else {
        AppendRepresentation(BigMagnitude(integer), integer.Negative, LucasWindow<BigInteger>{}, form, out);
    }
    return std::nullopt;
}

std::optional<InputError> AppendDecimal(std::string_view text, bool explained, std::string& out) {
    const auto read = ReadTernaryText(text, explained);
    if (const auto* error = std::get_if<InputError>(&read)) {
        return *error;
    }
    const std::string_view digits = std::get<TernaryText>(read).Digits;
    if (digits.size() <= SmallTernaryDigits) {
        AppendValue(SmallValueOf(digits), digits, explained, out);
    } else {
        AppendValue(BigValueOf(digits), digits, explained, out);
    }
    return std::nullopt;
}

std::variant<std::string, InputError> DecimalToTernary(std::string_view text, TernaryForm form) {
    std::string out;
    if (const auto error = AppendTernary(text, form, out)) {
        return *error;
    }
    return out;
}

std::variant<std::string, InputError> TernaryToDecimal(std::string_view text, bool explained) {
    std::string out;
    if (const auto error = AppendDecimal(text, explained, out)) {
        return *error;
    }
    return out;
}

}  // namespace trisym::any_size
