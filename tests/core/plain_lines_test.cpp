// The one-pass readers of the lines nearly every stream holds (a plain
// decimal integer, a plain ternary text of up to 45 digits) against the full
// readers they stand in for, and the value they give against the weights
// summed one digit at a time in exact arithmetic.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/any_size_conversion.h"
#include "core/any_size_input.h"
#include "core/big_integer.h"
#include "core/integer_to_ternary.h"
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

// Every integer of up to a million in size, random 32-bit ones and the
// edges, each way: the plain line gives what the same line read by the full
// reader gives (a blank before it), and within the window's range what the
// window's conversion gives.
TEST(PlainLines, ConvertAsTheFullReadersDo) {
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
    for (const std::int64_t n : values) {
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

}  // namespace
}  // namespace trisym::any_size
