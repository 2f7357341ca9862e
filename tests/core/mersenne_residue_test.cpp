// Residues modulo 2^(64 n) - 1 against BigInteger's own arithmetic: sums of
// terms of either sign and of several times n limbs, products by factors
// kept with and without their transforms, at lengths 2^k and 3 2^k, and the
// use they are made for: a small number found exactly from large terms.
#include "core/mersenne_residue.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/big_integer.h"
#include "core/fast_multiplication.h"
#include "tests/support/random_limbs.h"

namespace trisym::any_size {
namespace {

using test_support::RandomLimbs;
using test_support::ValueOfLimbs;

BigInteger RandomOf(std::mt19937_64& random, std::size_t limbs, bool negative) {
    const BigInteger value = ValueOfLimbs(RandomLimbs(random, limbs));
    return negative ? BigInteger(-value) : value;
}

// The representative of `value` mod m in (-2^(64 n - 1), 2^(64 n - 1)).
BigInteger LeastMagnitudeOf(const BigInteger& value, std::size_t n) {
    const BigInteger modulus = (BigInteger(1) << (64 * n)) - 1;
    BigInteger residue = value % modulus;
    if (residue < 0) {
        residue += modulus;
    }
    return residue >= BigInteger(1) << (64 * n - 1) ? BigInteger(residue - modulus) : residue;
}

constexpr std::size_t Lengths[] = {1, 2, 3, 4, 6, 8, 12, 64, 96, 384, 512};

TEST(MersenneResidue, SumsAndProductsOfEitherSignEqualBigIntegersModuloTheMersenneNumber) {
    std::mt19937_64 random(91);
    for (const std::size_t n : Lengths) {
        SCOPED_TRACE(std::to_string(n) + " limbs");
        for (int round = 0; round < 6; ++round) {
            MersenneResidue residue(n);
            BigInteger sum = 0;
            for (int term = 0; term < 5; ++term) {
                const BigInteger value = RandomOf(random, 1 + random() % (3 * n), random() % 2 == 0);
                if (random() % 2 == 0) {
                    residue.Add(value);
                    sum += value;
                } else {
                    residue.Subtract(value);
                    sum -= value;
                }
            }
            // Factors of up to n limbs; from 256 limbs they keep transforms.
            const FixedFactor factor(RandomOf(random, 1 + random() % n, false));
            const BigInteger x = RandomOf(random, 1 + random() % n, round % 2 == 0);
            residue.SubtractProduct(factor, x);
            sum -= factor.Value() * x;
            ASSERT_EQ(residue.LeastMagnitude(), LeastMagnitudeOf(sum, n)) << "round " << round;
        }
    }
}

// A remainder r - q d known to be small, from r and q d of about twice its
// size: the number itself, of either sign, up to just below 2^(64 n - 1).
TEST(MersenneResidue, ASmallNumberComesOutExactlyFromLargeTerms) {
    std::mt19937_64 random(93);
    for (const std::size_t n : Lengths) {
        SCOPED_TRACE(std::to_string(n) + " limbs");
        const BigInteger largest = (BigInteger(1) << (64 * n - 1)) - 1;
        for (const BigInteger& small : {BigInteger(0), BigInteger(1), BigInteger(-1), largest,
                                        BigInteger(-largest), BigInteger(RandomOf(random, n, true) >> 1)}) {
            const FixedFactor divisor(RandomOf(random, n, false));
            for (const bool negative : {false, true}) {
                const BigInteger quotient = RandomOf(random, n, negative);
                MersenneResidue residue(n);
                residue.Add(BigInteger(divisor.Value() * quotient + small));
                residue.SubtractProduct(divisor, quotient);
                ASSERT_EQ(residue.LeastMagnitude(), small) << "negative quotient " << negative;
            }
        }
    }
}

TEST(MersenneResidue, TheModulusItselfIsZeroAndLengthsAreTwoToTheKOrThreeTimesThat) {
    MersenneResidue residue(2);
    residue.Add((BigInteger(1) << 128) - 1);
    EXPECT_EQ(residue.LeastMagnitude(), 0);
    residue.Subtract(BigInteger(5));
    EXPECT_EQ(residue.LeastMagnitude(), -5);
    for (const std::size_t n : {std::size_t{0}, std::size_t{5}, std::size_t{7}, std::size_t{9}, std::size_t{10}}) {
        EXPECT_THROW(MersenneResidue{n}, std::invalid_argument) << n;
    }
    EXPECT_EQ(MersenneLimbsFor(1), 1U);
    EXPECT_EQ(MersenneLimbsFor(5), 6U);
    EXPECT_EQ(MersenneLimbsFor(7), 8U);
    EXPECT_EQ(MersenneLimbsFor(2600), 3072U);
    EXPECT_EQ(MersenneLimbsFor(3073), 4096U);
}

}  // namespace
}  // namespace trisym::any_size
