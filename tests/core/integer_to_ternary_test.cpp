// Integer to ternary: the worked examples, and every result checked by an
// exact value in Z[phi], mirror symmetry and the reverse conversion.
#include "core/integer_to_ternary.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/ternary_to_integer.h"
#include "tests/support/ternary_line.h"
#include "tests/support/zphi.h"

namespace trisym {
namespace {

// One worked conversion: digitText is the integer part and the clipboard text, mirror the digits
// after the comma. The mirror is digitText backwards without its units digit, so 10I gives 01.
// Besides these fixed examples, the tests check the store a conversion leaves behind and pass many
// values through ExpectSoundResult, which judges a result by its own properties.
struct Example {
    std::int32_t n;
    std::string digitText;
    std::string mirror;
};

void PrintTo(const Example& e, std::ostream* os) { *os << e.n; }

class WorkedExample : public ::testing::TestWithParam<Example> {};

TEST_P(WorkedExample, GivesItsLineAndClipboardText) {
    const auto& [n, digitText, mirror] = GetParam();
    DigitStore store;
    const ConversionText text = IntegerToTernary(n, store);
    EXPECT_EQ(text.ResultLine, "  =   " + digitText + "," + mirror);
    EXPECT_EQ(text.ClipboardText, digitText);
}

// The values can be checked by hand with the weights 3, 7, 18, 47, 123 of positions 1 to 5, each
// joined with its mirror: 1I110I is 123 - 47 + 18 + 7 - 1 = 100.
INSTANTIATE_TEST_SUITE_P(
    IntegerToTernary, WorkedExample,
    ::testing::Values(Example{2, "1I", "1"}, Example{3, "10", "1"}, Example{4, "11", "1"}, Example{5, "1I1", "I1"},
                      Example{-5, "I1I", "1I"}, Example{6, "10I", "01"}, Example{7, "100", "01"},
                      Example{10, "110", "11"}, Example{18, "1000", "001"}, Example{100, "1I110I", "011I1"},
                      Example{1000, "1011I1I1", "I1I1101"},
                      Example{1'000'000'000, "1I0010I10101I1001001001", "001001001I10101I0100I1"}));

TEST(IntegerToTernary, ZeroAndUnitsHaveNoComma) {
    DigitStore store;
    EXPECT_EQ(IntegerToTernary(0, store), (ConversionText{"  =   0", "0"}));
    EXPECT_EQ(IntegerToTernary(1, store), (ConversionText{"  =   1", "1"}));
    EXPECT_EQ(IntegerToTernary(-1, store), (ConversionText{"  =   I", "I"}));
}

// The sign is applied to the texts only. The store keeps the count of the magnitude, so -5 leaves
// the digits of 5.
TEST(IntegerToTernary, LeavesTheCountedStateInTheStore) {
    DigitStore store;
    IntegerToTernary(-5, store);  // counts 5: 1I1,I1 in the store, unswapped
    EXPECT_EQ(store.DigitAt(2), 1);
    EXPECT_EQ(store.DigitAt(1), -1);
    EXPECT_EQ(store.DigitAt(0), 1);
    EXPECT_EQ(store.DigitAt(-1), -1);
    EXPECT_EQ(store.DigitAt(-2), 1);
    EXPECT_EQ(store.DigitAt(3), 0);
}

// 18 is the weight of position 3 alone, so 1 stands at 3 and -3 with 0 at the units.
TEST(IntegerToTernary, UsesTheModuleStoreByDefault) {
    IntegerToTernary(18);
    EXPECT_EQ(ModuleDigitStore().DigitAt(3), 1);
    EXPECT_EQ(ModuleDigitStore().DigitAt(-3), 1);
    EXPECT_EQ(ModuleDigitStore().DigitAt(0), 0);
}

// Checks everything a result line must satisfy for n, with no reference to
// how it was computed.
void ExpectSoundResult(std::int32_t n, DigitStore& store) {
    const ConversionText text = IntegerToTernary(n, store);
    const auto parsed = test_support::ParseTernaryLine(text.ResultLine);
    // A failed ASSERT returns from this helper only, which is why the callers look at HasFailure
    // after each value.
    ASSERT_TRUE(parsed) << n << ": " << text.ResultLine;
    EXPECT_EQ(parsed->integerPart, text.ClipboardText) << n;
    // The comparison is exact: the phi part must vanish as well, so no rounding can hide a wrong
    // digit.
    EXPECT_EQ(test_support::ValueOf(parsed->digits), (test_support::ZPhi{n, 0})) << n << ": " << text.ResultLine;
    EXPECT_LE(text.ClipboardText.size(), 23U) << n;
    // 52 is the six characters of "  =   ", 23 integer digits, the comma and 22 mirrored digits.
    EXPECT_LE(text.ResultLine.size(), 52U) << n;

    if (n >= -1 && n <= 1) {
        EXPECT_TRUE(parsed->fraction.empty()) << n;
        EXPECT_EQ(text.ResultLine.find(','), std::string::npos) << n;
    } else {
        const std::string& digits = parsed->integerPart;
        // rbegin() + 1 skips the units digit, which has no mirror image.
        EXPECT_EQ(parsed->fraction, std::string(digits.rbegin() + 1, digits.rend())) << n;
        EXPECT_EQ(digits.front(), n > 0 ? '1' : 'I') << n;
    }

    const TernaryOutcome back = TernaryToInteger(text.ClipboardText);
    // The way back takes the integer part alone, and texts longer than its digit limit must be
    // refused as TooBig, not summed.
    if (text.ClipboardText.size() <= WindowTernaryDigits) {
        ASSERT_TRUE(std::holds_alternative<Value>(back)) << n << ": " << text.ClipboardText;
        EXPECT_EQ(std::get<Value>(back).sum, n);
    } else {
        EXPECT_TRUE(std::holds_alternative<TooBig>(back)) << n;
    }
}

TEST(IntegerToTernary, EveryValueNearZeroIsSound) {
    DigitStore store;
    // The magnitudes first shrink to 0 and then grow in one reused store, so each result must be
    // free of what a larger count left there.
    for (std::int32_t n = -100'000; n <= 100'000; ++n) {
        ExpectSoundResult(n, store);
        if (HasFailure()) {
            return;
        }
    }
}

TEST(IntegerToTernary, ValuesSpreadOverTheWholeRangeAreSound) {
    std::vector<std::int32_t> values = {INT32_MIN,    INT32_MIN + 1, -1'000'000'001, -1'000'000'000,
                                        -999'999'999, 999'999'999,   1'000'000'000,  -2'147'483'647};
    std::uint64_t state = 0x9E3779B97F4A7C15ULL;
    while (values.size() < 5000) {
        // The unsigned product wraps modulo 2^64 by definition, and the fixed start gives the same
        // values in each run. The upper 32 bits are taken because the low bits of such a generator
        // repeat after short periods.
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        const auto candidate = static_cast<std::int32_t>(static_cast<std::uint32_t>(state >> 32));
        if (candidate <= 1'000'000'000) {
            values.push_back(candidate);
        }
    }
    DigitStore store;
    for (const std::int32_t n : values) {
        ExpectSoundResult(n, store);
        if (HasFailure()) {
            return;
        }
    }
}

TEST(IntegerToTernary, OneBillionNeedsTwentyThreeDigits) {
    DigitStore store;
    // The last count with 22 integer digits is the Lucas number L(43) = 969'323'029, so one
    // billion is already past it.
    EXPECT_EQ(IntegerToTernary(1'000'000'000, store).ClipboardText.size(), 23U);
}

TEST(IntegerToTernary, NegativeIsThePositiveWithDigitsSwapped) {
    DigitStore store;
    // INT32_MIN is left out because its negation does not fit in 32 bits.
    for (const std::int32_t n : {2, 5, 1000, 123'456'789, 1'000'000'000, INT32_MAX}) {
        std::string swapped = IntegerToTernary(n, store).ResultLine;
        for (char& c : swapped) {
            c = c == '1' ? 'I' : (c == 'I' ? '1' : c);
        }
        EXPECT_EQ(IntegerToTernary(-n, store).ResultLine, swapped) << n;
    }
}

}  // namespace
}  // namespace trisym
