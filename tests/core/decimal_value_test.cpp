// The value of a decimal text, directly and by halves, against BigInteger's
// own reading: at every length where a block of 19 digits, a leaf or a level
// of halves ends and one digit on either side, on digits that make the
// bottom half of a cut begin with zeros or end with nines, after leading
// zeros and all zeros; against the exact values of 10^n and 10^n +- 1; and
// on texts too long for BigInteger's reading in a test, by the round trip
// through the decimal digits.
#include "core/decimal_value.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/big_integer.h"
#include "core/decimal_text.h"

namespace trisym::any_size {
namespace {

// Every way agrees with BigInteger's reading (of the digits without their
// leading zeros, which would make it read octal).
void ExpectValue(const std::string& digits) {
    SCOPED_TRACE(digits.substr(0, 60) + " (" + std::to_string(digits.size()) + " digits)");
    const std::size_t first = digits.find_first_not_of('0');
    const BigInteger expected = first == std::string::npos ? BigInteger(0) : BigInteger(digits.substr(first));
    EXPECT_EQ(DecimalValueDirectly(digits), expected);
    EXPECT_EQ(DecimalValueByHalves(digits), expected);
    EXPECT_EQ(DecimalValue(digits), expected);
}

// The lengths where a block (19 digits), a leaf (64 blocks) or a level of
// halves ends, and their neighbours: every length up to three blocks, then
// 2^j blocks (every cut even), 2^j - 1 (every cut odd, its power of five
// one limb product more), 2^j + 1 and 3 2^j, and one digit on either side
// of each.
std::vector<std::size_t> EdgeLengths() {
    std::vector<std::size_t> lengths;
    for (std::size_t n = 0; n <= 60; ++n) {
        lengths.push_back(n);
    }
    for (std::size_t blocks = 2; blocks <= 2048; blocks *= 2) {
        for (const std::size_t multiple : {blocks - 1, blocks, blocks + 1, 3 * blocks}) {
            const std::size_t edge = 19 * multiple;
            for (const std::size_t n : {edge - 1, edge, edge + 1}) {
                lengths.push_back(n);
            }
        }
    }
    return lengths;
}

// Digits of one kind: random, or made so that every cut's bottom part
// starts with zeros (1 then zeros, then random), or all nines (10^n - 1,
// the longest carries), or random after leading zeros (the top parts of the
// first cuts zero), or all zeros.
constexpr int Kinds = 5;

std::string DigitsOf(std::size_t length, int kind, std::mt19937_64& random) {
    std::string digits(length, '0');
    for (std::size_t i = 0; i < length; ++i) {
        switch (kind) {
            case 0:
                digits[i] = static_cast<char>('0' + random() % 10);
                break;
            case 1:
                digits[i] = i == 0 ? '1' : (i < length / 2 + 3 ? '0' : static_cast<char>('0' + random() % 10));
                break;
            case 2:
                digits[i] = '9';
                break;
            case 3:
                digits[i] = i < length * 2 / 3 ? '0' : static_cast<char>('0' + random() % 10);
                break;
            default:
                break;
        }
    }
    if (length > 0 && digits[0] == '0' && kind < 3) {
        digits[0] = '7';
    }
    return digits;
}

TEST(DecimalValue, EqualsBigIntegersReadingAtEveryEdgeOfBlocksLeavesAndLevels) {
    std::mt19937_64 random(19);
    for (const std::size_t length : EdgeLengths()) {
        for (int kind = 0; kind < Kinds; ++kind) {
            ExpectValue(DigitsOf(length, kind, random));
        }
    }
}

TEST(DecimalValue, EqualsBigIntegersReadingOnPowersOfTenAndTheirNeighbours) {
    for (const std::size_t zeros :
         {18U, 19U, 20U, 2431U, 2432U, 2433U, 2499U, 2500U, 2501U, 7999U, 8000U, 8001U, 9728U}) {
        const std::string power = "1" + std::string(zeros, '0');
        ExpectValue(power);
        ExpectValue(std::string(zeros, '9'));
        ExpectValue(power.substr(0, zeros) + "1");
    }
}

// 10^n - 1, 10^n and 10^n + 1 against the powers of ten BigInteger
// computes by its own products, up to lengths whose top powers of five keep
// their transforms.
TEST(DecimalValue, NinesAndPowersOfTenEqualTheirExactValues) {
    for (const std::size_t n : {1U, 18U, 19U, 38U, 1215U, 1216U, 1217U, 2432U, 19U * 4096U, 19U * 4096U + 1U,
                                19U * 6000U, 19U * 8192U + 18U}) {
        SCOPED_TRACE(n);
        const BigInteger power = pow(BigInteger(10), static_cast<unsigned>(n));
        EXPECT_EQ(DecimalValue(std::string(n, '9')), power - 1);
        EXPECT_EQ(DecimalValueByHalves(std::string(n, '9')), power - 1);
        std::string one = "1" + std::string(n, '0');
        EXPECT_EQ(DecimalValue(one), power);
        one.back() = '1';
        EXPECT_EQ(DecimalValue(one), power + 1);
        EXPECT_EQ(DecimalValue(std::string(n, '0') + "3"), 3);
    }
}

// A short top part over all nines, (t + 1) 10^(19 m) - 1: the product of
// the top part by its power added to the bottom part carries out past the
// product's top limb for some t.
TEST(DecimalValue, ShortTopPartsOverAllNinesEqualTheirExactValues) {
    for (const std::size_t blocks : {64U, 128U, 256U, 512U, 1024U, 4096U}) {
        const std::size_t n = 19 * blocks;
        const BigInteger power = pow(BigInteger(10), static_cast<unsigned>(n));
        for (unsigned top = 1; top < 100; ++top) {
            SCOPED_TRACE(std::to_string(top) + " over " + std::to_string(n) + " nines");
            EXPECT_EQ(DecimalValueByHalves(std::to_string(top) + std::string(n, '9')), (top + 1) * power - 1);
        }
    }
}

// (t + 1) 10^(19 c) - 1 for t just below 2^(64 j) / 10^(19 c), whose top
// cut, at c blocks, adds 10^(19 c) - 1 to a product t 10^(19 c) just below a
// power of 2^64: the sum carries out past the product's top limb. At cuts
// whose power of two is whole limbs (c a multiple of 64) and at others.
TEST(DecimalValue, CutsWhoseSumCarriesPastTheProductEqualTheirExactValues) {
    for (const std::size_t cut : {32U, 33U, 64U, 100U, 128U, 1000U}) {
        const BigInteger power = pow(BigInteger(10), static_cast<unsigned>(19 * cut));
        int tried = 0;
        // 2^(64 j) about 10^(38 c): j about 38 c log2(10) / 64 = 1.9718 c.
        const std::size_t middle = cut * 19'718 / 10'000;
        for (std::size_t j = middle - 3; j <= middle + 3; ++j) {
            const BigInteger top = (BigInteger(1) << static_cast<unsigned>(64 * j)) / power;
            const std::string digits = top.str();
            if (digits.size() <= 19 * (cut - 1) || digits.size() > 19 * (cut + 1)) {
                continue;
            }
            ++tried;
            SCOPED_TRACE(std::to_string(cut) + " blocks, 2^" + std::to_string(64 * j));
            EXPECT_EQ(DecimalValueByHalves(digits + std::string(19 * cut, '9')), (top + 1) * power - 1);
        }
        EXPECT_GT(tried, 0) << cut;
    }
}

TEST(DecimalValue, RandomTextsOfUpTo20000Digits) {
    std::mt19937_64 random(2026);
    for (int i = 0; i < 60; ++i) {
        ExpectValue(DigitsOf(1 + random() % 20'000, static_cast<int>(random() % Kinds), random));
    }
}

// Above BigInteger's reading's reach in a test: the digits of the value read
// are the text.
TEST(DecimalValue, TextsOfHalfAMillionDigitsReadBackToTheirDigits) {
    std::mt19937_64 random(7);
    for (const int kind : {0, 1, 2}) {
        const std::string digits = DigitsOf(19 * 16'384 + 5 + random() % 200'000, kind, random);
        std::string back;
        AppendDecimalDigits(DecimalValue(digits), back);
        EXPECT_EQ(back, digits) << "kind " << kind << ", " << digits.size() << " digits";
    }
}

}  // namespace
}  // namespace trisym::any_size
