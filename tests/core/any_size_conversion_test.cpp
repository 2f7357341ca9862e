// The conversions of any size against independent oracles: exact values in
// Z[phi] read from the texts, counting in bulk, and the window's 32-bit
// conversion; their input rules and limits.
#include "core/any_size_conversion.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/big_integer.h"
#include "core/integer_to_ternary.h"
#include "tests/support/bulk_counting.h"
#include "tests/support/random_integers.h"
#include "tests/support/zphi.h"

namespace trisym::any_size {
namespace {

using test_support::BasicZPhi;
using test_support::CountedRepresentation;
using test_support::ValueOfText;

std::string Ternary(std::string_view decimal, TernaryForm form = TernaryForm::Whole) {
    auto result = DecimalToTernary(decimal, form);
    if (const auto* error = std::get_if<InputError>(&result)) {
        ADD_FAILURE() << "\"" << decimal.substr(0, 40) << "\" refused: " << static_cast<int>(*error);
        return {};
    }
    return std::get<std::string>(std::move(result));
}

std::string Decimal(std::string_view ternary, bool explained = false) {
    auto result = TernaryToDecimal(ternary, explained);
    if (const auto* error = std::get_if<InputError>(&result)) {
        ADD_FAILURE() << "\"" << ternary.substr(0, 40) << "\" refused: " << static_cast<int>(*error);
        return {};
    }
    return std::get<std::string>(std::move(result));
}

using test_support::RandomIntegers;

// The whole text's two parts around the comma ("" after it when it has none).
std::pair<std::string, std::string> Parts(const std::string& whole) {
    const auto comma = whole.find(',');
    if (comma == std::string::npos) {
        return {whole, ""};
    }
    return {whole.substr(0, comma), whole.substr(comma + 1)};
}

TEST(AnySizeConversion, RandomIntegersUpTo10To300HaveTheirValueAndReadBack) {
    for (const BigInteger& n : RandomIntegers(300, 301, 20240601)) {
        const std::string decimal = n.str();
        SCOPED_TRACE(decimal);
        const std::string whole = Ternary(decimal);
        const auto [before, after] = Parts(whole);

        ASSERT_FALSE(before.empty());
        EXPECT_EQ(before.find_first_not_of("10I"), std::string::npos);
        EXPECT_EQ(after.find_first_not_of("10I"), std::string::npos);
        EXPECT_EQ(before.front(), n > 0 ? '1' : 'I');
        EXPECT_EQ(after, std::string(before.rbegin() + 1, before.rend()));
        EXPECT_EQ(whole.find(','), before.size() > 1 ? before.size() : std::string::npos);

        const BasicZPhi<BigInteger> value = ValueOfText<BigInteger>(whole);
        EXPECT_EQ(value.b, 0);
        EXPECT_EQ(value.a, n);

        EXPECT_EQ(Ternary(decimal, TernaryForm::IntegerPart), before);
        EXPECT_EQ(Decimal(whole), decimal);
        EXPECT_EQ(Decimal(before), decimal);
    }
}

TEST(AnySizeConversion, EqualsCountingInBulkUpTo10To30) {
    for (const BigInteger& n : RandomIntegers(400, 31, 77)) {
        const std::string decimal = n.str();
        EXPECT_EQ(Ternary(decimal), CountedRepresentation(n)) << decimal;
    }
}

// The 64-bit route takes its low digits from a table and its top position
// from the magnitude's bit width: every integer the table covers alone, and
// each side of every Lucas number and every power of two it meets, against
// the window's conversion and counting in bulk.
TEST(AnySizeConversion, EveryBoundaryOfTheFastRouteMatchesTheOracles) {
    for (int n = -3000; n <= 3000; ++n) {
        const std::string window = IntegerToTernary(n).ResultLine;
        ASSERT_EQ(Ternary(std::to_string(n)), window.substr(std::string_view(TernaryLinePrefix).size())) << n;
    }
    std::vector<BigInteger> boundaries;
    std::array<BigInteger, 2> lucas = {2, 1};
    for (int j = 0; j <= 90; ++j) {
        boundaries.push_back(lucas[static_cast<std::size_t>(j % 2)]);
        lucas[static_cast<std::size_t>(j % 2)] += lucas[static_cast<std::size_t>((j + 1) % 2)];
    }
    for (int w = 0; w <= 63; ++w) {
        boundaries.push_back(BigInteger(1) << w);
    }
    for (const BigInteger& boundary : boundaries) {
        for (const BigInteger& n : std::vector<BigInteger>{boundary - 1, boundary, boundary + 1, -boundary}) {
            EXPECT_EQ(Ternary(n.str()), CountedRepresentation(n)) << n.str();
        }
    }
}

// Exact cases, each against counting in bulk; within the window's range
// also against its conversion. Both routes of the conversion are met: up to
// L(89) = 3980154972736918051 with 64-bit integers, above with BigInteger.
class ExactCase : public ::testing::TestWithParam<const char*> {};

TEST_P(ExactCase, MatchesTheOraclesBothWays) {
    const BigInteger n(GetParam());
    const std::string decimal = n.str();
    const std::string whole = Ternary(GetParam());
    EXPECT_EQ(whole, CountedRepresentation(n));
    if (n >= -2147483648LL && n <= 1'000'000'000) {
        const std::string window = IntegerToTernary(static_cast<std::int32_t>(n)).ResultLine;
        EXPECT_EQ(whole, window.substr(std::string_view(TernaryLinePrefix).size()));
    }
    EXPECT_EQ(Decimal(whole), decimal);
    EXPECT_EQ(Decimal(Parts(whole).first), decimal);
}

INSTANTIATE_TEST_SUITE_P(AnySizeConversion, ExactCase,
                         ::testing::Values("0", "1", "-1", "2", "-2", "5", "-5", "1000", "-1000", "1000000000",
                                           "-1000000000", "2147483647", "-2147483648", "2147483648",
                                           "9223372036854775808", "-9223372036854775808", "18446744073709551616",
                                           "18446744073709551615", "4611686018427387904", "1000000000000000000",
                                           "3980154972736918050", "3980154972736918051", "3980154972736918052",
                                           "-3980154972736918051", "-3980154972736918052",
                                           "1000000000000000000000000000000", "-1000000000000000000000000000000"));

TEST(AnySizeConversion, WritesTheShortTextsAsTheNotationDoes) {
    EXPECT_EQ(Ternary("0"), "0");
    EXPECT_EQ(Ternary("1"), "1");
    EXPECT_EQ(Ternary("-1"), "I");
    EXPECT_EQ(Ternary("5"), "1I1,I1");
    EXPECT_EQ(Ternary("-5"), "I1I,1I");
    EXPECT_EQ(Ternary("5", TernaryForm::IntegerPart), "1I1");
    EXPECT_EQ(Ternary("-1", TernaryForm::IntegerPart), "I");
    // 2^31 is the negation, digit by digit, of what the window writes for -2^31.
    std::string negated =
        IntegerToTernary(INT32_MIN).ResultLine.substr(std::string_view(TernaryLinePrefix).size());
    for (char& c : negated) {
        c = c == '1' ? 'I' : (c == 'I' ? '1' : c);
    }
    EXPECT_EQ(Ternary("2147483648"), negated);
}

// The explained form: the whole text, the weights L(2k) of its non-zero
// digits (here b^k + b^-k computed in Z[phi]) with their signs, the value.
TEST(AnySizeConversion, ExplainsEveryNonZeroDigitByItsWeight) {
    EXPECT_EQ(Ternary("5", TernaryForm::Explained), "1I1,I1 = 7 - 3 + 1 = 5");
    EXPECT_EQ(Ternary("-5", TernaryForm::Explained), "I1I,1I = -7 + 3 - 1 = -5");
    EXPECT_EQ(Ternary("0", TernaryForm::Explained), "0 = 0");
    EXPECT_EQ(Ternary("-0", TernaryForm::Explained), "0 = 0");
    EXPECT_EQ(Ternary("1", TernaryForm::Explained), "1 = 1 = 1");
    EXPECT_EQ(Ternary("-1", TernaryForm::Explained), "I = -1 = -1");
    EXPECT_EQ(Decimal("1i1", true), "1I1,I1 = 7 - 3 + 1 = 5");
    EXPECT_EQ(Decimal("000", true), "0 = 0");

    // Weights up to position 800, b^k + b^-k, growing both powers a step at a time.
    std::vector<BigInteger> weights{1};
    BasicZPhi<BigInteger> up{1, 0};
    BasicZPhi<BigInteger> down{1, 0};
    for (int k = 1; k <= 800; ++k) {
        up = up * BasicZPhi<BigInteger>{1, 1};
        down = down * BasicZPhi<BigInteger>{2, -1};
        const BasicZPhi<BigInteger> weight = up + down;
        ASSERT_EQ(weight.b, 0);
        weights.push_back(weight.a);
    }
    for (const BigInteger& n : RandomIntegers(60, 301, 5)) {
        const std::string decimal = n.str();
        SCOPED_TRACE(decimal);
        const std::string whole = Ternary(decimal);
        const std::string before = Parts(whole).first;
        std::string expected = whole + " =";
        bool first = true;
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (before[i] == '0') {
                continue;
            }
            const std::string weight = weights.at(before.size() - 1 - i).str();
            if (first) {
                expected += before[i] == 'I' ? " -" + weight : " " + weight;
            } else {
                expected += (before[i] == 'I' ? " - " : " + ") + weight;
            }
            first = false;
        }
        expected += " = " + decimal;
        EXPECT_EQ(Ternary(decimal, TernaryForm::Explained), expected);
        EXPECT_EQ(Decimal(before, true), expected);
        EXPECT_EQ(Decimal(whole, true), expected);
    }
}

TEST(AnySizeConversion, ReadsEveryWayOfWritingAnInteger) {
    const std::string effs(300, 'f');
    const std::string sixteenTo300 = "0x1" + std::string(300, '0');
    // Each text converts as the plain decimal beside it.
    const std::pair<std::string, std::string> decimals[] = {
        {"+5", "5"},
        {"005", "5"},
        {" \t5\r\n", "5"},
        {"0x5", "5"},
        {"0X05", "5"},
        {"+0x5", "5"},
        {"-0x1f", "-31"},
        {"0XABCDEF", "11259375"},
        {"-0", "0"},
        {"-0x0", "0"},
        {std::string(70, '0') + "7", "7"},
        // Leading zeros before a large value (which the library alone reads as octal).
        {"012345670123456701234567", "12345670123456701234567"},
        {"-0x0012345670123456701234567", "-0x12345670123456701234567"},
        // Hexadecimal of any size: 16^300 - 1 and -16^300.
        {"0x" + effs, BigInteger("0x" + effs).str()},
        {"-" + sixteenTo300, (-BigInteger(sixteenTo300)).str()},
    };
    for (const auto& [text, plain] : decimals) {
        EXPECT_EQ(Ternary(text), Ternary(plain)) << text;
    }
    EXPECT_EQ(Ternary("-0"), "0");
    EXPECT_EQ(Decimal(Ternary("012345670123456701234567")), "12345670123456701234567");

    const std::pair<std::string, std::string> ternaries[] = {
        {"1I1,I1", "5"}, {"1i1,i1", "5"},        {"1i1,I1", "5"},  {"01I1,I1", "5"}, {"1I1,I100", "5"},
        {"0001I1", "5"}, {" \t1I1,I1\r\n", "5"}, {"I1I,1I", "-5"}, {"1,", "1"},      {"I,0", "-1"},
        {"0,", "0"},     {"0000", "0"},
    };
    for (const auto& [text, decimal] : ternaries) {
        EXPECT_EQ(Decimal(text), decimal) << text;
    }
}

TEST(AnySizeConversion, AppendsToTheBufferAndNothingOnAnError) {
    std::string out = "x";
    EXPECT_EQ(AppendTernary("5", TernaryForm::Whole, out), std::nullopt);
    EXPECT_EQ(AppendTernary("5", TernaryForm::IntegerPart, out), std::nullopt);
    EXPECT_EQ(AppendTernary("1" + std::string(40, '0'), TernaryForm::IntegerPart, out), std::nullopt);
    EXPECT_EQ(AppendTernary("5 5", TernaryForm::Whole, out), InputError::Syntax);
    EXPECT_EQ(AppendDecimal("1I1,1I", false, out), InputError::NotMirrored);
    EXPECT_EQ(AppendDecimal("I1I", false, out), std::nullopt);
    EXPECT_EQ(AppendDecimal("1I1", true, out), std::nullopt);
    EXPECT_EQ(out, "x1I1,I11I1" + Ternary("1" + std::string(40, '0'), TernaryForm::IntegerPart) + "-5" +
                       "1I1,I1 = 7 - 3 + 1 = 5");
}

struct Refusal {
    std::string text;
    bool fromTernary = false;  // the text goes to TernaryToDecimal, else to DecimalToTernary
    InputError error = InputError::Syntax;
};

void PrintTo(const Refusal& refusal, std::ostream* os) {
    *os << (refusal.fromTernary ? "ternary \"" : "decimal \"") << refusal.text.substr(0, 30)
        << (refusal.text.size() > 30 ? "...\"" : "\"");
}

class Refused : public ::testing::TestWithParam<Refusal> {};

TEST_P(Refused, WithItsError) {
    const Refusal& refusal = GetParam();
    if (refusal.fromTernary) {
        for (const bool explained : {false, true}) {
            const auto result = TernaryToDecimal(refusal.text, explained);
            ASSERT_TRUE(std::holds_alternative<InputError>(result)) << std::get<std::string>(result);
            EXPECT_EQ(std::get<InputError>(result), refusal.error);
        }
    } else {
        for (const TernaryForm form : {TernaryForm::Whole, TernaryForm::IntegerPart, TernaryForm::Explained}) {
            const auto result = DecimalToTernary(refusal.text, form);
            ASSERT_TRUE(std::holds_alternative<InputError>(result)) << std::get<std::string>(result);
            EXPECT_EQ(std::get<InputError>(result), refusal.error);
        }
    }
}

Refusal DecimalSyntax(std::string text) { return {std::move(text), false, InputError::Syntax}; }
Refusal TernarySyntax(std::string text) { return {std::move(text), true, InputError::Syntax}; }
Refusal NotMirrored(std::string text) { return {std::move(text), true, InputError::NotMirrored}; }

INSTANTIATE_TEST_SUITE_P(DecimalSyntax, Refused,
                         ::testing::Values(DecimalSyntax(""), DecimalSyntax("   "), DecimalSyntax("-"),
                                           DecimalSyntax("+"), DecimalSyntax("1 2"), DecimalSyntax("--1"),
                                           DecimalSyntax("+-1"), DecimalSyntax("- 1"), DecimalSyntax("0x"),
                                           DecimalSyntax("-0x"), DecimalSyntax("0x 1"), DecimalSyntax("0x-1"),
                                           DecimalSyntax("12a"), DecimalSyntax("0x12g"), DecimalSyntax("00x1"),
                                           DecimalSyntax("1.5"), DecimalSyntax("1e5"), DecimalSyntax("$10"),
                                           DecimalSyntax("x10"), DecimalSyntax("1I1"), DecimalSyntax("5\v"),
                                           DecimalSyntax("\xC2\xA0"
                                                         "5"),
                                           DecimalSyntax(std::string("5\0", 2)), DecimalSyntax("5-")));

INSTANTIATE_TEST_SUITE_P(TernarySyntax, Refused,
                         ::testing::Values(TernarySyntax(""), TernarySyntax("  "), TernarySyntax(","),
                                           TernarySyntax(" , "), TernarySyntax(",1"), TernarySyntax(",,"),
                                           TernarySyntax("1,,"), TernarySyntax("1I1,I1,"), TernarySyntax("1 1"),
                                           TernarySyntax("1I1, I1"), TernarySyntax("-1"), TernarySyntax("+1"),
                                           TernarySyntax("-I1"), TernarySyntax("2"), TernarySyntax("1a"),
                                           TernarySyntax("l"), TernarySyntax("1I1,I2"),
                                           TernarySyntax(std::string("1\0", 2))));

INSTANTIATE_TEST_SUITE_P(NotMirrored, Refused,
                         ::testing::Values(NotMirrored("1I1,1I"), NotMirrored("1I1,I"), NotMirrored("1I1,"),
                                           NotMirrored("1I1,I11"), NotMirrored("1I1,0I1"), NotMirrored("1I,I"),
                                           NotMirrored("0,1"), NotMirrored("1,1"), NotMirrored("I,I")));

// Limits, one digit over; the limits themselves convert (any_size_limit_test).
INSTANTIATE_TEST_SUITE_P(
    OverTheLimits, Refused,
    ::testing::Values(Refusal{"1" + std::string(MaxDecimalDigits, '0'), false, InputError::TooLong},
                      Refusal{"-" + std::string(MaxDecimalDigits + 1, '9'), false, InputError::TooLong},
                      Refusal{"0x1" + std::string(MaxHexadecimalDigits, '0'), false, InputError::TooLong},
                      Refusal{std::string(CommandLineTernaryDigits + 1, '1'), true, InputError::TooLong},
                      Refusal{"I" + std::string(CommandLineTernaryDigits, '0') + "," +
                                  std::string(CommandLineTernaryDigits, '0'),
                              true, InputError::NotMirrored},
                      // Syntax is found before the length.
                      Refusal{std::string(MaxDecimalDigits + 1, '9') + "a", false, InputError::Syntax},
                      Refusal{std::string(CommandLineTernaryDigits + 1, '1') + "2", true, InputError::Syntax}));

// The explained forms stop earlier than the others; leading zeros do not count.
TEST(AnySizeConversion, ExplainsOnlyUpToItsOwnLimits) {
    const auto converts = [](const auto& result) { return std::holds_alternative<std::string>(result); };
    const auto tooLong = [](const auto& result) {
        return std::holds_alternative<InputError>(result) && std::get<InputError>(result) == InputError::TooLong;
    };
    const std::string nines(MaxExplainedDecimalDigits, '9');
    EXPECT_TRUE(converts(DecimalToTernary(nines, TernaryForm::Explained)));
    EXPECT_TRUE(converts(DecimalToTernary("-000" + nines, TernaryForm::Explained)));
    EXPECT_TRUE(tooLong(DecimalToTernary(nines + "9", TernaryForm::Explained)));
    EXPECT_TRUE(converts(DecimalToTernary(nines + "9", TernaryForm::Whole)));

    const std::string effs = "0x" + std::string(MaxExplainedHexadecimalDigits, 'F');
    EXPECT_TRUE(converts(DecimalToTernary(effs, TernaryForm::Explained)));
    EXPECT_TRUE(tooLong(DecimalToTernary(effs + "F", TernaryForm::Explained)));

    const std::string digits(MaxExplainedTernaryDigits, 'I');
    EXPECT_TRUE(converts(TernaryToDecimal(digits, true)));
    EXPECT_TRUE(converts(TernaryToDecimal("00" + digits, true)));
    EXPECT_TRUE(tooLong(TernaryToDecimal("1" + digits, true)));
    EXPECT_TRUE(converts(TernaryToDecimal("1" + digits, false)));
}

}  // namespace
}  // namespace trisym::any_size
