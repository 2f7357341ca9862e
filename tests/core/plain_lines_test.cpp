// The one-pass readers of the lines nearly every stream holds (a plain
// decimal integer, a plain ternary text of up to 45 digits) against the full
// readers they stand in for, and the value they give against the weights
// summed one digit at a time in exact arithmetic.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/any_size_conversion.h"
#include "core/any_size_input.h"
#include "core/big_integer.h"
#include "core/integer_to_ternary.h"
#include "core/lucas.h"
#include "core/small_conversion.h"

namespace trisym::any_size {
namespace {

// L(2k) for k >= 1 and 1 for the units, summed digit by digit from the end.
BigInteger WeightsOf(std::string_view digits) {
    BigInteger sum = 0;
    BigInteger previous = 2;  // L(0)
    BigInteger current = 1;   // L(1)
    for (std::size_t k = 0; k < digits.size(); ++k) {
        const char c = digits[digits.size() - 1 - k];
        const BigInteger weight = k == 0 ? BigInteger(1) : BigInteger(previous + current);
        if (k > 0) {
            // From L(2k - 2), L(2k - 1) to L(2k), L(2k + 1).
            const BigInteger next = previous + current;
            previous = next;
            current = next + current;
        }
        if (c == '1') {
            sum += weight;
        } else if (c == 'I' || c == 'i') {
            sum -= weight;
        }
    }
    return sum;
}

std::string Text(const std::variant<std::string, InputError>& result) {
    return std::holds_alternative<std::string>(result)
               ? std::get<std::string>(result)
               : "error " + std::to_string(static_cast<int>(std::get<InputError>(result)));
}

TEST(PlainTernary, WeighsEveryTextOfUpToEightDigitsAndRandomOnesOfEveryLength) {
    constexpr std::string_view Symbols = "10Ii";
    std::vector<std::string> texts;
    for (std::size_t length = 1; length <= 8; ++length) {
        std::size_t count = 1;
        for (std::size_t i = 0; i < length; ++i) {
            count *= Symbols.size();
        }
        for (std::size_t code = 0; code < count; ++code) {
            std::string text;
            for (std::size_t i = 0, rest = code; i < length; ++i, rest /= Symbols.size()) {
                text += Symbols[rest % Symbols.size()];
            }
            texts.push_back(text);
        }
    }
    std::mt19937_64 random(45);
    for (std::size_t length = 1; length <= SmallTernaryDigits; ++length) {
        for (int i = 0; i < 2000; ++i) {
            std::string text;
            for (std::size_t j = 0; j < length; ++j) {
                text += Symbols[random() % Symbols.size()];
            }
            texts.push_back(text);
        }
    }
    texts.emplace_back(SmallTernaryDigits, '1');
    texts.emplace_back(SmallTernaryDigits, 'I');
    for (const std::string& text : texts) {
        const auto value = PlainSmallValue(text);
        ASSERT_TRUE(value.has_value()) << text;
        ASSERT_EQ(BigInteger(*value), WeightsOf(text)) << text;
        // As the full reader reads it: surrounded by a blank.
        ASSERT_EQ(Text(TernaryToDecimal(text)), Text(TernaryToDecimal(" " + text))) << text;
    }
}

TEST(PlainTernary, RefusesEveryOtherByteAnywhereAndTooManyDigits) {
    const std::string digits = "1I01i0I1I01101I0I1I01I0";  // 23 digits
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        if (c == '1' || c == '0' || c == 'I' || c == 'i') {
            continue;
        }
        for (const std::size_t length :
             {std::size_t{1}, std::size_t{7}, std::size_t{8}, std::size_t{9}, digits.size()}) {
            for (std::size_t at = 0; at < length; ++at) {
                std::string text = digits.substr(0, length);
                text[at] = c;
                ASSERT_FALSE(PlainSmallValue(text).has_value()) << byte << " at " << at << " of " << length;
            }
        }
    }
    EXPECT_FALSE(PlainSmallValue("").has_value());
    EXPECT_FALSE(PlainSmallValue(std::string(SmallTernaryDigits + 1, '1')).has_value());
    EXPECT_FALSE(PlainSmallValue("1I1,I1").has_value());
    // Leading zeros weigh nothing, but count against the length.
    EXPECT_EQ(PlainSmallValue("0001I1"), 5);
    EXPECT_EQ(Text(TernaryToDecimal("0" + std::string(SmallTernaryDigits, '1'))),
              Text(TernaryToDecimal(" 0" + std::string(SmallTernaryDigits, '1'))));
}

// What the full reader and SmallMagnitude make of a text, for comparison.
std::optional<SmallInteger> FullyRead(std::string_view text) {
    const auto read = ReadIntegerText(text, false);
    if (!std::holds_alternative<IntegerText>(read)) {
        return std::nullopt;
    }
    const auto& integer = std::get<IntegerText>(read);
    const auto magnitude = SmallMagnitude(integer);
    if (!magnitude) {
        return std::nullopt;
    }
    return SmallInteger{*magnitude, integer.negative};
}

TEST(PlainDecimal, ReadsWhatTheFullReaderReadsAndLeavesTheRestToIt) {
    std::vector<std::string> texts = {
        "0",          "-0",         "+0", "007", "-007", "+5", "999999999999999999", "-999999999999999999",
        "2147483647", "-2147483648"};
    std::mt19937_64 random(18);
    for (int i = 0; i < 100000; ++i) {
        const auto digits = static_cast<int>(random() % PlainDecimalDigits) + 1;
        std::string text = i % 3 == 0 ? "-" : (i % 3 == 1 ? "" : "+");
        for (int j = 0; j < digits; ++j) {
            text += static_cast<char>('0' + random() % 10);
        }
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        const auto plain = ReadPlainInteger(text);
        const auto full = FullyRead(text);
        ASSERT_TRUE(plain.has_value()) << text;
        ASSERT_TRUE(full.has_value()) << text;
        ASSERT_EQ(plain->magnitude, full->magnitude) << text;
        ASSERT_EQ(plain->negative, full->negative) << text;
    }
    // Not plain: the full reader decides (blanks, hexadecimal, 19 digits,
    // signs alone or doubled, other characters).
    for (const std::string_view text :
         {"", "-", "+", "--5", "+-5", " 5", "5 ", "5\r", "0x10", "1000000000000000000", "-1000000000000000000",
          "12a", "1/2", "1:2", "\xef\xbb\xbf\x35", "5,0"}) {
        EXPECT_FALSE(ReadPlainInteger(text).has_value()) << text;
    }
}

// The magnitudes the line kernel is given: every boundary of its steps (the
// Lucas numbers and their neighbours, to SmallLimit), the edges of 32 bits,
// powers of ten, random ones of 32 bits and of every width to SmallLimit.
std::vector<std::int64_t> KernelMagnitudes() {
    std::vector<std::int64_t> magnitudes = {
        0, 1, 2, 3, 4, INT32_MAX, std::int64_t{INT32_MAX} + 1, SmallLimit, SmallLimit - 1};
    for (const std::int64_t lucas : SmallLucas) {
        for (const std::int64_t n : {lucas - 1, lucas, lucas + 1}) {
            if (n >= 0 && n <= SmallLimit) {
                magnitudes.push_back(n);
            }
        }
    }
    for (std::int64_t power = 1; power <= SmallLimit / 10; power *= 10) {
        magnitudes.push_back(power - 1);
        magnitudes.push_back(power);
    }
    std::mt19937_64 random(16);
    for (int i = 0; i < 200000; ++i) {
        const auto width = static_cast<int>(random() % 62) + 1;
        const auto n = static_cast<std::int64_t>(random() >> (64 - width));
        magnitudes.push_back(i % 2 == 0 ? static_cast<std::int64_t>(random() >> 33) : std::min(n, SmallLimit));
    }
    return magnitudes;
}

// The digits of ±magnitude as SmallDigits writes them, the top first.
std::string DigitsOf(std::int64_t magnitude, bool negative) {
    std::string text(SmallDigitsRoom, '\0');
    text.resize(SmallDigits(magnitude, negative, text.data()));
    return text;
}

// The value of two sets of positions, summed in exact arithmetic.
BigInteger ValueOfPlanes(const SmallPlanes& planes) {
    std::string digits;
    for (int k = 63; k >= 0; --k) {
        const bool plus = (planes.plus >> k & 1U) != 0;
        const bool minus = (planes.minus >> k & 1U) != 0;
        if (plus && minus) {
            return -1'000'000;  // never a digit
        }
        digits += plus ? '1' : (minus ? 'I' : '0');
    }
    return WeightsOf(digits);
}

// Sixteen lanes at a time, the magnitudes dealt out so that the lanes of a
// call have tops far apart (and some lanes 0): both kernels give the digits
// the one-line conversion gives, and sets whose weights sum to the
// magnitude; the text written from them is the one-line conversion's, with
// and without its mirror, of both signs.
TEST(LineKernel, GivesTheDigitsOfTheOneLineConversionInEveryLane) {
    const std::vector<std::int64_t> magnitudes = KernelMagnitudes();
    std::mt19937_64 random(61);
    for (std::size_t start = 0; start < magnitudes.size(); start += SmallLanes) {
        std::array<std::int64_t, SmallLanes> lanes{};
        for (std::size_t lane = 0; lane < SmallLanes; ++lane) {
            const std::size_t at = start + lane;
            lanes[lane] = at < magnitudes.size() && random() % 8 != 0 ? magnitudes[at] : 0;
        }
        std::array<SmallPlanes, SmallLanes> planes{};
        std::array<SmallPlanes, SmallLanes> chained{};
        SmallDigitPlanes(lanes, planes);
        SmallDigitPlanesByChains(lanes, chained);
        for (std::size_t lane = 0; lane < SmallLanes; ++lane) {
            const std::int64_t n = lanes[lane];
            ASSERT_EQ(planes[lane], chained[lane]) << n << " in lane " << lane;
            ASSERT_EQ(ValueOfPlanes(planes[lane]), BigInteger(n)) << n << " in lane " << lane;
            for (const bool negative : {false, true}) {
                const std::string digits = DigitsOf(n, negative);
                std::string text(SmallTextRoom, '\0');
                text.resize(WriteSmallText(planes[lane], negative, false, text.data()));
                ASSERT_EQ(text, digits) << n << " in lane " << lane;
                text.assign(SmallTextRoom, '\0');
                text.resize(WriteSmallText(planes[lane], negative, true, text.data()));
                const std::string decimal = (negative ? "-" : "") + std::to_string(n);
                ASSERT_EQ(text, Text(DecimalToTernary(" " + decimal, TernaryForm::Whole))) << decimal;
            }
        }
    }
}

// The decimal writer against std::to_chars: every power of ten and its
// neighbours, both signs, the limits, random values of every width.
TEST(SmallDecimal, WritesWhatToCharsWrites) {
    std::vector<std::int64_t> values = {0, SmallLimit, -SmallLimit, INT32_MAX, INT32_MIN};
    for (std::int64_t power = 1; power <= SmallLimit / 10; power *= 10) {
        for (const std::int64_t n : {power - 1, power, power + 1, 2 * power, 9 * power + power - 1}) {
            values.push_back(n);
            values.push_back(-n);
        }
    }
    std::mt19937_64 random(20);
    for (int i = 0; i < 300000; ++i) {
        const auto width = static_cast<int>(random() % 62) + 1;
        const auto n = std::min(static_cast<std::int64_t>(random() >> (64 - width)), SmallLimit);
        values.push_back(i % 2 == 0 ? n : -n);
    }
    for (const std::int64_t n : values) {
        std::array<char, SmallDecimalRoom> text{};
        const std::size_t count = WriteSmallDecimal(n, text.data());
        ASSERT_EQ(std::string_view(text.data(), count), std::to_string(n)) << n;
    }
}

// Every byte other than a digit, at every place of every length the reader
// takes, after a sign or none: the line is left to the full reader.
TEST(PlainDecimal, RefusesEveryOtherByteAnywhere) {
    const std::string digits = "314159265358979323";  // 18
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        if (c >= '0' && c <= '9') {
            continue;
        }
        for (std::size_t length = 1; length <= PlainDecimalDigits; ++length) {
            for (std::size_t at = 0; at < length; ++at) {
                for (const std::string_view sign : {"", "-", "+"}) {
                    std::string text = digits.substr(0, length);
                    text[at] = c;
                    text.insert(0, sign);
                    if ((c == '-' || c == '+') && sign.empty() && at == 0 && length > 1) {
                        continue;  // a sign of its own
                    }
                    ASSERT_FALSE(ReadPlainInteger(text).has_value()) << byte << " at " << at << " of " << length;
                }
            }
        }
        // The byte just after the text does not count, and none past it is
        // read (each text in a buffer of its own size, which the address
        // sanitizer checks).
        const std::string line = "12345678901234567" + std::string(1, c);
        for (std::size_t length = 1; length < line.size(); ++length) {
            const std::vector<char> own(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(length));
            EXPECT_EQ(ReadPlainInteger(std::string_view(own.data(), own.size()))->magnitude,
                      std::stoll(line.substr(0, length)));
        }
    }
}

// Every integer of up to a million in size, random 32-bit ones and the
// edges, each way: the plain line gives what the same line read by the full
// reader gives (a blank before it), and within the window's range what the
// window's conversion gives. The values are dealt into eight parts, each a
// test of its own, so that they run side by side.
constexpr std::size_t PlainLineParts = 8;

class PlainLines : public testing::TestWithParam<std::size_t> {};

TEST_P(PlainLines, ConvertAsTheFullReadersDo) {
    std::vector<std::int64_t> values;
    for (std::int64_t n = -1'000'000; n <= 1'000'000; ++n) {
        values.push_back(n);
    }
    std::mt19937 random(32);
    for (int i = 0; i < 1'000'000; ++i) {
        values.push_back(static_cast<std::int32_t>(random()));
    }
    for (const std::int64_t n : {std::int64_t{INT32_MIN}, std::int64_t{INT32_MAX}, std::int64_t{INT32_MIN} + 1,
                                 std::int64_t{INT32_MAX} - 1}) {
        values.push_back(n);
    }
    std::int64_t previous = 2;
    std::int64_t current = 1;
    while (current < (std::int64_t{1} << 32)) {
        for (const std::int64_t n : {current - 1, current, current + 1}) {
            values.push_back(n);
            values.push_back(-n);
        }
        const std::int64_t next = previous + current;
        previous = current;
        current = next;
    }
    for (std::size_t index = GetParam(); index < values.size(); index += PlainLineParts) {
        const std::int64_t n = values[index];
        const std::string decimal = std::to_string(n);
        const std::string whole = Text(DecimalToTernary(decimal, TernaryForm::Whole));
        ASSERT_EQ(whole, Text(DecimalToTernary(" " + decimal, TernaryForm::Whole))) << n;
        const std::string before = Text(DecimalToTernary(decimal, TernaryForm::IntegerPart));
        ASSERT_EQ(before, whole.substr(0, whole.find(','))) << n;
        if (n >= INT32_MIN && n <= 1'000'000'000) {
            ASSERT_EQ(TernaryLinePrefix + whole, IntegerToTernary(static_cast<std::int32_t>(n)).ResultLine) << n;
        }
        ASSERT_EQ(Text(TernaryToDecimal(before)), decimal) << n;
        ASSERT_EQ(Text(TernaryToDecimal(" " + before)), decimal) << n;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryValue, PlainLines, testing::Range(std::size_t{0}, PlainLineParts),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             return "Part" + std::to_string(info.param + 1) + "Of" +
                                    std::to_string(PlainLineParts);
                         });

}  // namespace
}  // namespace trisym::any_size
