// Multiply on BigIntegers of few limbs, where it chooses between
// BigInteger's own product, the limb schoolbook and MultiplyLimbs by the
// sizes and by whether both operands are one object (a square), against
// BigInteger's own product: every pair of sizes up to past Karatsuba's
// threshold, both signs, squares, operands whose limbs are all ones (the
// longest carries) and zero.
#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>

#include "core/big_integer.h"
#include "core/fast_multiplication.h"
#include "core/limb_multiplication.h"
#include "tests/support/random_limbs.h"

namespace trisym::any_size {
namespace {

using test_support::RandomLimbs;
using test_support::ValueOfLimbs;

// Random, of exactly `limbs` limbs.
BigInteger RandomOf(std::mt19937_64& random, std::size_t limbs) {
    auto drawn = RandomLimbs(random, limbs);
    drawn.back() |= Limb{1} << 63U;
    return ValueOfLimbs(drawn);
}

BigInteger AllOnes(std::size_t limbs) { return (BigInteger(1) << (64 * limbs)) - 1; }

TEST(Multiply, EqualsBigIntegersProductForEveryPairOfSmallSizesAndBothSigns) {
    std::mt19937_64 random(5);
    const std::size_t last = KaratsubaLimbs + 2;
    for (std::size_t xLimbs = 1; xLimbs <= last; ++xLimbs) {
        for (std::size_t yLimbs = 1; yLimbs <= last; ++yLimbs) {
            SCOPED_TRACE(std::to_string(xLimbs) + " x " + std::to_string(yLimbs) + " limbs");
            const BigInteger x = RandomOf(random, xLimbs);
            const BigInteger y = RandomOf(random, yLimbs);
            const BigInteger product = x * y;
            EXPECT_EQ(Multiply(x, y), product);
            EXPECT_EQ(Multiply(BigInteger(-x), y), -product);
            EXPECT_EQ(Multiply(x, BigInteger(-y)), -product);
            EXPECT_EQ(Multiply(BigInteger(-x), BigInteger(-y)), product);
            const BigInteger xOnes = AllOnes(xLimbs);
            const BigInteger yOnes = AllOnes(yLimbs);
            EXPECT_EQ(Multiply(xOnes, yOnes), xOnes * yOnes);
        }
    }
}

// The same object twice makes a square, by its own schoolbook.
TEST(Multiply, SquaresOfEverySmallSizeAndSign) {
    std::mt19937_64 random(6);
    for (std::size_t limbs = 1; limbs <= KaratsubaSquareLimbs + 2; ++limbs) {
        SCOPED_TRACE(std::to_string(limbs) + " limbs");
        const BigInteger x = RandomOf(random, limbs);
        EXPECT_EQ(Multiply(x, x), x * x);
        const BigInteger negative = -x;
        EXPECT_EQ(Multiply(negative, negative), x * x);
        const BigInteger ones = AllOnes(limbs);
        EXPECT_EQ(Multiply(ones, ones), ones * ones);
        // Equal values in two objects: a product, the same result.
        const BigInteger copy = x;
        EXPECT_EQ(Multiply(x, copy), x * x);
    }
}

TEST(Multiply, ZeroTimesAnySmallSizeIsZero) {
    std::mt19937_64 random(7);
    for (std::size_t limbs = 1; limbs <= KaratsubaLimbs + 2; ++limbs) {
        const BigInteger x = RandomOf(random, limbs);
        EXPECT_EQ(Multiply(x, 0), 0);
        EXPECT_EQ(Multiply(0, BigInteger(-x)), 0);
    }
}

}  // namespace
}  // namespace trisym::any_size
