// The value of a decimal text, directly and by halves, against BigInteger's
// own reading: at every length where a block of 19 digits, a leaf or a level
// of halves ends and one digit on either side, on digits that make the
// bottom half of a cut begin with zeros or end with nines, and on texts too
// long for BigInteger's reading in a test, by the round trip through the
// decimal digits.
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

// Every way agrees with BigInteger's reading.
void ExpectValue(const std::string& digits) {
    SCOPED_TRACE(digits.substr(0, 60) + " (" + std::to_string(digits.size()) + " digits)");
    const BigInteger expected = digits.empty() ? BigInteger(0) : BigInteger(digits);
    EXPECT_EQ(DecimalValueDirectly(digits), expected);
    EXPECT_EQ(DecimalValueByHalves(digits), expected);
    EXPECT_EQ(DecimalValue(digits), expected);
}

// The lengths where a block (19 digits), a leaf (128 blocks) or a level of
// halves (19 2^j digits) ends, and their neighbours.
std::vector<std::size_t> EdgeLengths() {
    std::vector<std::size_t> lengths;
    for (std::size_t n = 0; n <= 40; ++n) {
        lengths.push_back(n);
    }
    for (std::size_t blocks = 1; blocks <= 512; blocks *= 2) {
        for (const std::size_t multiple : {blocks, 3 * blocks}) {
            const std::size_t edge = 19 * multiple;
            for (const std::size_t n : {edge - 1, edge, edge + 1}) {
                lengths.push_back(n);
            }
        }
    }
    return lengths;
}

// Digits of one kind: random, or made so that every cut's bottom part
// starts with zeros (1 then zeros, then random) or is all nines.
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
            default:
                digits[i] = '9';
                break;
        }
    }
    if (length > 0 && digits[0] == '0') {
        digits[0] = '7';
    }
    return digits;
}

TEST(DecimalValue, EqualsBigIntegersReadingAtEveryEdgeOfBlocksLeavesAndLevels) {
    std::mt19937_64 random(19);
    for (const std::size_t length : EdgeLengths()) {
        for (const int kind : {0, 1, 2}) {
            ExpectValue(DigitsOf(length, kind, random));
        }
    }
}

TEST(DecimalValue, EqualsBigIntegersReadingOnPowersOfTenAndTheirNeighbours) {
    for (const std::size_t zeros : {18U, 19U, 20U, 2431U, 2432U, 2433U, 7999U, 8000U, 8001U, 9728U}) {
        const std::string power = "1" + std::string(zeros, '0');
        ExpectValue(power);
        ExpectValue(std::string(zeros, '9'));
        ExpectValue(power.substr(0, zeros) + "1");
    }
}

TEST(DecimalValue, RandomTextsOfUpTo20000Digits) {
    std::mt19937_64 random(2026);
    for (int i = 0; i < 60; ++i) {
        ExpectValue(DigitsOf(1 + random() % 20'000, static_cast<int>(random() % 3), random));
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
