// The conversions by halves against the ways they replace and against exact
// oracles: ternary values by halves against the sum of their weights and
// against Horner's rule in Z[phi]; decimal digits by halves against
// BigInteger's own; Newton's division against the schoolbook's. On random
// integers of up to 3000 decimal digits of both signs and on the families
// whose digits run long (L(2k + 1) +- c, L(2k) +- c, powers of 2 and 10,
// runs of ones), at and around every size where a leaf or a level ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/any_size_conversion.h"
#include "core/big_integer.h"
#include "core/decimal_text.h"
#include "core/fast_multiplication.h"
#include "core/limb_multiplication.h"
#include "core/lucas_window.h"
#include "core/newton_division.h"
#include "core/ternary_value.h"
#include "core/transform_multiplication.h"
#include "tests/support/random_integers.h"
#include "tests/support/random_limbs.h"
#include "tests/support/zphi.h"

namespace trisym::any_size {
namespace {

std::string DigitsOf(const BigInteger& n) {
    std::string digits;
    const auto error = AppendTernary(n.str(), TernaryForm::IntegerPart, digits);
    EXPECT_FALSE(error.has_value());
    return digits;
}

// Every way to the value of `digits` (significant digits before the comma)
// agrees with `expected`, and so does Horner's rule in Z[phi] on the whole
// text.
void ExpectValue(const std::string& digits, const BigInteger& expected) {
    SCOPED_TRACE(digits.substr(0, 60) + " (" + std::to_string(digits.size()) + " digits)");
    EXPECT_EQ(TernaryValueByHalves(digits), expected);
    EXPECT_EQ(TernaryValueByWeights(digits), expected);
    EXPECT_EQ(TernaryValue(digits), expected);
    std::string whole = digits.empty() ? "0" : digits;
    if (whole.size() > 1) {
        whole += ',';
        whole.append(digits.rbegin() + 1, digits.rend());
    }
    const auto exact = test_support::ValueOfText<BigInteger>(whole);
    EXPECT_EQ(exact.b, 0);
    EXPECT_EQ(exact.a, expected);
}

// Both ways to the decimal digits of |n| agree with BigInteger's own.
void ExpectDecimal(const BigInteger& n) {
    const BigInteger magnitude = n < 0 ? BigInteger(-n) : n;
    const std::string expected = magnitude.str();
    SCOPED_TRACE(expected.substr(0, 60) + " (" + std::to_string(expected.size()) + " digits)");
    std::string byHalves;
    AppendDecimalDigitsByHalves(magnitude, byHalves);
    EXPECT_EQ(byHalves, expected);
    std::string chosen = "x";
    AppendDecimalDigits(magnitude, chosen);
    EXPECT_EQ(chosen, "x" + expected);
}

using test_support::RandomIntegers;

BigInteger Power(int base, unsigned exponent) { return pow(BigInteger(base), exponent); }

TEST(ByHalves, RandomIntegersUpTo10To3000) {
    for (const BigInteger& n : RandomIntegers(120, 3000, 20261225)) {
        ExpectValue(DigitsOf(n), n);
        ExpectDecimal(n);
    }
}

// Near the Lucas numbers the top-down digits run long (…0111 or …I0I0);
// around powers of 2 and 10 the binary and decimal forms do.
TEST(ByHalves, HardFamilies) {
    std::vector<BigInteger> family;
    LucasWindow<BigInteger> lucas;
    for (const int j : {63, 64, 65, 127, 128, 129, 2047, 2048, 2049, 4095, 4096, 4097, 9001}) {
        for (const int c : {-2, -1, 0, 1, 2}) {
            family.push_back(lucas(j) + c);
        }
    }
    for (const unsigned e : {64U, 1000U, 4096U, 9999U}) {
        for (const int c : {-1, 0, 1}) {
            family.push_back(Power(2, e) + c);
        }
    }
    for (const unsigned e : {255U, 256U, 257U, 511U, 512U, 1024U, 2048U, 3000U}) {
        for (const int c : {-1, 0, 1}) {
            family.push_back(Power(10, e) + c);
        }
        family.push_back(Power(10, e) * 7 + Power(10, e / 2));
    }
    for (const BigInteger& n : family) {
        ExpectValue(DigitsOf(n), n);
        ExpectValue(DigitsOf(-n), -n);
        ExpectDecimal(n);
    }
}

// Runs of ones, I and zeros as long as a leaf or a level, one less and one
// more: their values by the sum of their weights.
TEST(ByHalves, RunsAtEveryCut) {
    LucasWindow<BigInteger> lucas;
    for (const std::size_t length :
         {1U, 2U, 31U, 32U, 33U, 63U, 64U, 65U, 1023U, 1024U, 1025U, 2047U, 2048U, 2049U, 4096U, 4097U, 8191U}) {
        for (const char symbol : {'1', 'I'}) {
            const std::string run(length, symbol);
            ExpectValue(run, TernaryValueByWeights(run));
            const std::string lone = symbol + std::string(length - 1, '0');
            ExpectValue(lone, TernaryValueByWeights(lone));
            // L(2k + 1) = 1 + L(2) + … + L(2k): a run of k + 1 ones.
            const BigInteger& top = lucas(2 * static_cast<int>(length) - 1);
            EXPECT_EQ(TernaryValueByHalves(run), symbol == '1' ? top : BigInteger(-top));
        }
    }
}

TEST(ByHalves, DecimalsWithLongRunsOfZerosAndNines) {
    for (const unsigned e : {256U, 512U, 1024U, 2048U, 4096U, 8192U, 20000U}) {
        ExpectDecimal(Power(10, e) - 1);
        ExpectDecimal(Power(10, e) + 1);
        ExpectDecimal(Power(10, e) * Power(10, e / 2) + Power(10, e / 4));
    }
    ExpectDecimal(0);
    ExpectDecimal(1);
    ExpectDecimal(Power(2, 70000) - 1);
}

TEST(NewtonDivision, QuotientAndRemainderAreExact) {
    std::mt19937_64 random(7);
    // From 128,000 bits on the remainder comes modulo 2^(64 n) - 1, n the
    // power of two with 64 n >= bits + 128: at and just past such an n.
    for (const unsigned bits : {1U, 64U, 4000U, 4097U, 9000U, 30000U, 100000U, 130000U, 262016U, 262017U}) {
        SCOPED_TRACE(bits);
        BigInteger divisor = 0;
        while (msb(divisor | 1) + 1 < bits) {
            divisor = (divisor << 64) | random();
        }
        divisor = (divisor >> (msb(divisor | 1) + 1 - bits)) | 1;
        if (bits <= 30000) {
            const BigInteger reciprocal = ApproximateReciprocal(divisor, bits);
            const BigInteger exact = (BigInteger(1) << (2 * bits)) / divisor;
            EXPECT_LE(abs(reciprocal - exact), 16);
        }
        const NewtonDivisor newton(divisor);
        const BigInteger square = divisor * divisor;
        const std::vector<BigInteger> dividends{0,          divisor - 1, divisor, square - 1, square - divisor,
                                                square / 3, square / 2};
        for (const BigInteger& dividend : dividends) {
            BigInteger quotient;
            BigInteger remainder;
            newton.Divide(dividend, quotient, remainder);
            EXPECT_EQ(quotient, dividend / divisor);
            EXPECT_EQ(remainder, dividend % divisor);
        }
    }
}

// The product by thirds (and in pieces) against BigInteger's own: both
// signs, operands of all ones (every piece at its largest) and of different
// sizes, sizes that do not divide by three, zero.
TEST(ThirdsMultiplication, EqualsBigIntegersProduct) {
    std::mt19937_64 random(11);
    const auto randomOf = [&](unsigned bits) {
        BigInteger value = 0;
        for (unsigned b = 0; b < bits; b += 64) {
            value = (value << 64) | random();
        }
        return BigInteger(value >> (msb(value | 1) + 1 > bits ? msb(value | 1) + 1 - bits : 0));
    };
    for (const unsigned bits : {1U, 2U, 3U, 64U, 1000U, 30001U, 65536U, 300000U}) {
        SCOPED_TRACE(bits);
        const BigInteger ones = (BigInteger(1) << bits) - 1;
        EXPECT_EQ(MultiplyByThirds(ones, ones), ones * ones);
        const BigInteger x = randomOf(bits);
        const BigInteger y = randomOf(bits / 2 + 1);
        EXPECT_EQ(MultiplyByThirds(x, y), x * y);
        EXPECT_EQ(MultiplyByThirds(y, x), x * y);
        EXPECT_EQ(MultiplyByThirds(BigInteger(-x), y), -(x * y));
        EXPECT_EQ(MultiplyByThirds(x, BigInteger(-x)), -(x * x));
        EXPECT_EQ(MultiplyByThirds(x, 0), 0);
        EXPECT_EQ(Multiply(x, x + 1), x * (x + 1));
    }
    // A long operand times a short one goes in pieces of the short one's
    // length, the last one shorter, some of them zero.
    const BigInteger longer = (randomOf(200'000) << 100'000) + randomOf(31'000);
    const BigInteger shorter = randomOf(40'000);
    EXPECT_EQ(Multiply(longer, shorter), longer * shorter);
    EXPECT_EQ(Multiply(BigInteger(-shorter), longer), -(longer * shorter));
}

// The limb kernels against BigInteger's own product, an independent oracle,
// at every size where a case of theirs changes (the schoolbook's 4-limb
// steps, Karatsuba's threshold, odd halves, pieces of a long operand) and on
// limb patterns whose carries and borrows run the whole length.
using test_support::ValueOfLimbs;

// A magnitude of `limbs` random limbs.
BigInteger RandomOfLimbs(std::mt19937_64& random, std::size_t limbs) {
    return ValueOfLimbs(test_support::RandomLimbs(random, limbs));
}

TEST(LimbMultiplication, EqualsBigIntegersProductOnEveryPatternAndSize) {
    std::mt19937_64 random(29);
    enum class Pattern { Random, AllOnes, ZeroLimbs, TopAndBottom, HighBitsOnly };
    const auto limbsOf = [&](std::size_t size, Pattern pattern) {
        std::vector<Limb> limbs(size);
        for (std::size_t i = 0; i < size; ++i) {
            switch (pattern) {
                case Pattern::Random:
                    limbs[i] = random();
                    break;
                case Pattern::AllOnes:
                    limbs[i] = ~Limb{0};
                    break;
                case Pattern::ZeroLimbs:
                    limbs[i] = random() % 3 == 0 ? ~Limb{0} : 0;
                    break;
                case Pattern::TopAndBottom:
                    limbs[i] = i == 0 || i + 1 == size ? 1 : 0;
                    break;
                case Pattern::HighBitsOnly:
                    limbs[i] = Limb{1} << 63;
                    break;
            }
        }
        return limbs;
    };
    const std::vector<std::size_t> sizes{1,  2,  3,  4,  5,  31,  32,  33,  34,  63,
                                         64, 65, 66, 67, 97, 128, 129, 255, 300, 1031};
    const std::vector<Pattern> patterns{Pattern::Random, Pattern::AllOnes, Pattern::ZeroLimbs,
                                        Pattern::TopAndBottom, Pattern::HighBitsOnly};
    for (const std::size_t xSize : sizes) {
        for (const std::size_t ySize : sizes) {
            for (const Pattern xPattern : patterns) {
                const Pattern yPattern =
                    patterns[(xSize + ySize + static_cast<std::size_t>(xPattern)) % patterns.size()];
                SCOPED_TRACE(std::to_string(xSize) + " x " + std::to_string(ySize) + " limbs, patterns " +
                             std::to_string(static_cast<int>(xPattern)) + ", " +
                             std::to_string(static_cast<int>(yPattern)));
                const std::vector<Limb> x = limbsOf(xSize, xPattern);
                const std::vector<Limb> y = limbsOf(ySize, yPattern);
                std::vector<Limb> product(xSize + ySize, 0x5A5A'5A5A'5A5A'5A5AULL);
                MultiplyLimbs(product, x, y);
                ASSERT_EQ(ValueOfLimbs(product), ValueOfLimbs(x) * ValueOfLimbs(y));
                std::vector<Limb> schoolbook(xSize + ySize, 0xA5A5'A5A5'A5A5'A5A5ULL);
                MultiplyLimbsBySchoolbook(schoolbook, x, y);
                ASSERT_EQ(schoolbook, product);
                std::vector<Limb> transformed(xSize + ySize, 0x5A5A'5A5A'5A5A'5A5AULL);
                MultiplyLimbsByTransform(transformed, x, y);
                ASSERT_EQ(transformed, product);
                std::vector<Limb> square(2 * xSize);
                MultiplyLimbsByTransform(square, x, x);
                ASSERT_EQ(ValueOfLimbs(square), ValueOfLimbs(x) * ValueOfLimbs(x));
            }
        }
    }
}

// Products whose transform takes pieces of every width from 17 bits on
// (16 only from 47,107 limbs on, in the larger tests), of both kinds of
// length (2^k and 3 2^k), each width at the edge of its bound: all-ones
// operands give the largest coefficients, min(pieces) (2^bits - 1)^2, and at
// 29, 112, 432, 1664 and 6400 limbs they come within a millionth of the
// prime (one limb more takes narrower pieces); at 15, 57 and 217 limbs
// pieces twice too wide for the bound would shorten the transform.
// Unbalanced products beside them, and random ones of the widths between.
TEST(LimbMultiplication, TransformPiecesOfEveryWidthAtTheirBound) {
    std::mt19937_64 random(53);
    std::vector<bool> widths(MaxPieceBits + 1, false);
    bool powersOfTwo = false;
    bool threeTimesPowersOfTwo = false;
    for (const std::size_t size :
         {std::size_t{3},    std::size_t{5},    std::size_t{7},   std::size_t{9},    std::size_t{11},
          std::size_t{13},   std::size_t{17},   std::size_t{19},  std::size_t{21},   std::size_t{23},
          std::size_t{25},   std::size_t{27},   std::size_t{29},  std::size_t{30},   std::size_t{112},
          std::size_t{113},  std::size_t{432},  std::size_t{433}, std::size_t{1664}, std::size_t{1665},
          std::size_t{6400}, std::size_t{6401}, std::size_t{15},  std::size_t{57},   std::size_t{76},
          std::size_t{217},  std::size_t{3203}}) {
        for (const std::size_t shorter : {size, size / 2 + 1}) {
            SCOPED_TRACE(std::to_string(size) + " x " + std::to_string(shorter) + " limbs");
            const Layout layout = TransformLayout(size, shorter);
            widths[layout.bits] = true;
            (layout.size % 3 == 0 ? threeTimesPowersOfTwo : powersOfTwo) = true;
            const std::vector<Limb> ones(size, ~Limb{0});
            const std::vector<Limb> shortOnes(shorter, ~Limb{0});
            std::vector<Limb> product(size + shorter);
            MultiplyLimbsByTransform(product, ones, shortOnes);
            ASSERT_EQ(ValueOfLimbs(product), ValueOfLimbs(ones) * ValueOfLimbs(shortOnes));
            std::vector<Limb> x(size);
            std::generate(x.begin(), x.end(), [&] { return random(); });
            std::vector<Limb> y(shorter);
            std::generate(y.begin(), y.end(), [&] { return random(); });
            MultiplyLimbsByTransform(product, x, y);
            ASSERT_EQ(ValueOfLimbs(product), ValueOfLimbs(x) * ValueOfLimbs(y));
        }
    }
    for (unsigned bits = MinPieceBits + 1; bits <= 29; ++bits) {
        EXPECT_TRUE(widths[bits]) << bits << "-bit pieces";
    }
    EXPECT_TRUE(powersOfTwo);
    EXPECT_TRUE(threeTimesPowersOfTwo);
}

// The top division goes by the tops of the magnitude and of its power,
// then corrects its quotient from the whole remainder: against BigInteger's
// own digits at the edges of each power (10^e and its neighbours, where
// the quotient is tiny and most bits are dropped; just below 10^(2 e),
// where none are) and on random magnitudes between them, some of whose
// quotients need a correction up or down (one in about sixteen).
TEST(ByHalves, DecimalDigitsWhereTheTopDivisionGoesByTops) {
    std::mt19937_64 random(59);
    const auto randomBelow = [&](const BigInteger& bound) {
        BigInteger value = 0;
        for (std::size_t bits = 0; bits < msb(bound) + 64; bits += 64) {
            value = (value << 64) + random();
        }
        return BigInteger(value % bound);
    };
    for (const unsigned e : {512U, 1024U, 2048U, 4096U, 8192U}) {
        const BigInteger power = pow(BigInteger(10), e);
        std::vector<BigInteger> values{power, power - 1, power + 1, power * power - 1,
                                       power * 7 + randomBelow(power)};
        for (int i = 0; i < 24; ++i) {
            const BigInteger top = pow(BigInteger(10), e + static_cast<unsigned>(random() % e));
            values.push_back(top + randomBelow(top * 9));
        }
        for (const BigInteger& value : values) {
            SCOPED_TRACE(e);
            std::string digits;
            AppendDecimalDigitsByHalves(value, digits);
            ASSERT_EQ(digits, value.str());
        }
    }
}

// Digits of an integer of half a million bits, whose top divisions take
// their remainders modulo 2^(64 n) - 1, against BigInteger's own.
TEST(ByHalves, DecimalDigitsOfHalfAMillionBits) {
    std::mt19937_64 random(41);
    std::vector<Limb> limbs(7817);
    std::generate(limbs.begin(), limbs.end(), [&] { return random(); });
    for (const BigInteger& value : {ValueOfLimbs(limbs), BigInteger(pow(BigInteger(10), 150'001) - 1)}) {
        std::string digits;
        AppendDecimalDigitsByHalves(value, digits);
        EXPECT_EQ(digits, value.str());
    }
}

// A factor kept with its transforms against BigInteger's product: both
// signs, operands whose products take transforms of different lengths (each
// length its own), operands too short for them, zero.
TEST(LimbMultiplication, FixedFactorTimesEqualsBigIntegersProduct) {
    std::mt19937_64 random(43);
    const auto randomOf = [&](std::size_t limbs) { return RandomOfLimbs(random, limbs); };
    for (const BigInteger& value : {randomOf(2000), BigInteger(-randomOf(3001))}) {
        const FixedFactor factor(value);
        ASSERT_NE(factor.Transformed(), nullptr);
        for (const std::size_t limbs : {std::size_t{1500}, std::size_t{3000}, std::size_t{1500}, std::size_t{9000},
                                        std::size_t{700}, std::size_t{3000}}) {
            SCOPED_TRACE(limbs);
            const BigInteger x = randomOf(limbs);
            EXPECT_EQ(factor.Times(x), x * value);
            EXPECT_EQ(factor.Times(BigInteger(-x)), -(x * value));
        }
        EXPECT_EQ(factor.Times(0), 0);
    }
}

// Ternary values of 200,000 digits, whose top powers keep their transforms,
// against the sum of their weights.
TEST(ByHalves, TernaryValuesOfTwoHundredThousandDigits) {
    std::mt19937_64 random(47);
    for (const char top : {'1', 'I'}) {
        std::string digits(200'000, '0');
        for (char& digit : digits) {
            digit = "I01"[random() % 3];
        }
        digits.front() = top;
        EXPECT_EQ(TernaryValueByHalves(digits), TernaryValueByWeights(digits));
    }
}

TEST(LimbMultiplication, CyclicProductIsTheProductModuloTheMersenneNumber) {
    std::mt19937_64 random(37);
    for (const std::size_t n : {1U, 2U, 64U, 1024U, 4096U}) {
        const BigInteger modulus = (BigInteger(1) << (64 * n)) - 1;
        for (const std::size_t xSize : {std::size_t{1}, n / 2 + 1, n}) {
            SCOPED_TRACE(std::to_string(n) + " limbs, " + std::to_string(xSize));
            std::vector<Limb> x(xSize);
            std::generate(x.begin(), x.end(), [&] { return random(); });
            const std::vector<Limb> ones(n, ~Limb{0});
            std::vector<Limb> product(n);
            MultiplyLimbsModuloMersenne(product, x, x);
            EXPECT_EQ(ValueOfLimbs(product) % modulus, ValueOfLimbs(x) * ValueOfLimbs(x) % modulus);
            MultiplyLimbsModuloMersenne(product, x, ones);
            EXPECT_EQ(ValueOfLimbs(product) % modulus, 0);
            std::vector<Limb> y(n);
            std::generate(y.begin(), y.end(), [&] { return random(); });
            y[0] = ~Limb{0};
            MultiplyLimbsModuloMersenne(product, y, x);
            EXPECT_EQ(ValueOfLimbs(product) % modulus, ValueOfLimbs(x) * ValueOfLimbs(y) % modulus);
            EXPECT_LE(ValueOfLimbs(product), modulus);
        }
    }
}

TEST(LimbMultiplication, LargeAndUnbalancedProductsThroughBigInteger) {
    std::mt19937_64 random(31);
    const auto randomOf = [&](std::size_t limbs) { return RandomOfLimbs(random, limbs); };
    for (const auto& [xLimbs, yLimbs] : std::vector<std::pair<std::size_t, std::size_t>>{
             {4000, 4000}, {4097, 3001}, {10'000, 129}, {9000, 4500}, {9000, 4501}, {20'011, 6007}}) {
        SCOPED_TRACE(std::to_string(xLimbs) + " x " + std::to_string(yLimbs));
        const BigInteger x = randomOf(xLimbs);
        const BigInteger y = randomOf(yLimbs);
        EXPECT_EQ(Multiply(x, y), x * y);
        EXPECT_EQ(Multiply(BigInteger(-y), x), -(x * y));
        EXPECT_EQ(Multiply(x, x), x * x);
        const BigInteger ones = (BigInteger(1) << (64 * xLimbs)) - 1;
        EXPECT_EQ(Multiply(ones, ones), ones * ones);
        EXPECT_EQ(Multiply(ones, BigInteger(ones - 1)), ones * (ones - 1));
    }
}

}  // namespace
}  // namespace trisym::any_size
