// The conversion by halves against the top-down steps of the conversions of
// any size (their public texts) and against counting in bulk: every small
// integer with cuts down to single positions, random integers to 10^3000, and
// the families whose remainders sit on the thresholds at many positions.
#include "core/ternary_by_halves.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/any_size_conversion.h"
#include "core/big_integer.h"
#include "core/lucas_window.h"
#include "tests/support/bulk_counting.h"

namespace trisym {
namespace {

// The digits before the comma, from the top-down steps.
std::string TopDown(const BigInteger& magnitude) {
    auto result = any_size::DecimalToTernary(magnitude.str(), any_size::TernaryForm::IntegerPart);
    if (const auto* error = std::get_if<any_size::InputError>(&result)) {
        ADD_FAILURE() << "refused: " << static_cast<int>(*error);
        return {};
    }
    return std::get<std::string>(std::move(result));
}

// Leaf sizes 1 … 44 by turns: the smallest ones cut at every position.
int LeafFor(std::size_t i) { return 1 + static_cast<int>(i % by_halves::LargestLeaf); }

TEST(TernaryByHalves, EveryIntegerBelow200000EqualsTheTopDownStepsWithCutsDownToOnePosition) {
    for (const int leaf : {1, 2, 7}) {
        for (std::int64_t n = 0; n < 200'000; ++n) {
            ASSERT_EQ(TernaryDigitsByHalves<std::int64_t>(n, leaf), TopDown(BigInteger(n)))
                << n << " leaf " << leaf;
        }
    }
}

TEST(TernaryByHalves, EqualsCountingInBulk) {
    std::mt19937_64 random(2025);
    std::vector<BigInteger> integers;
    for (int n = 0; n <= 2000; ++n) {
        integers.emplace_back(n);
    }
    for (int i = 0; i < 200; ++i) {
        integers.emplace_back(BigInteger(random()) * random());  // to 2^128
    }
    for (std::size_t i = 0; i < integers.size(); ++i) {
        const std::string whole = test_support::CountedRepresentation(integers[i]);
        EXPECT_EQ(TernaryDigitsByHalves(integers[i], LeafFor(i)), whole.substr(0, whole.find(','))) << integers[i];
    }
}

TEST(TernaryByHalves, RandomIntegersTo10To3000EqualTheTopDownSteps) {
    std::mt19937_64 random(20261225);
    for (std::size_t i = 0; i < 400; ++i) {
        const int digits = 1 + static_cast<int>(random() % 3000);
        std::string text(1, static_cast<char>('1' + random() % 9));
        for (int d = 1; d < digits; ++d) {
            text += static_cast<char>('0' + random() % 10);
        }
        const BigInteger n(text);
        // The default leaf as the command line would use it, and others.
        const int leaf = i % 2 == 0 ? by_halves::DefaultLeaf : LeafFor(i);
        ASSERT_EQ(TernaryDigitsByHalves(n, leaf), TopDown(n)) << text.substr(0, 40) << "… leaf " << leaf;
    }
}

// Near L(2k + 1), the largest value with top position k (k + 1 ones), and
// near L(2k), the remainders lie next to a threshold at every position: the
// digits above a cut then differ along the whole run between neighbouring
// tiles.
TEST(TernaryByHalves, NeighboursOfLucasNumbersEqualTheTopDownSteps) {
    LucasWindow<BigInteger> lucas;
    std::vector<int> indices;
    for (int k = 1; k < 160; ++k) {
        indices.push_back(k);
    }
    for (const int k : {255, 256, 257, 700, 1024, 2047}) {
        indices.push_back(k);
    }
    std::size_t i = 0;
    for (const int k : indices) {
        const BigInteger odd = lucas(2 * k + 1);
        const BigInteger even = lucas(2 * k);
        for (int c = -12; c <= 12; ++c) {
            for (const BigInteger& base : {odd, even}) {
                const BigInteger n = abs(base + c);
                ASSERT_EQ(TernaryDigitsByHalves(n, LeafFor(i++)), TopDown(n)) << "k " << k << " c " << c;
            }
        }
    }
}

TEST(TernaryByHalves, PowersOfTwoAndTenAndTheirNeighboursEqualTheTopDownSteps) {
    BigInteger two = 1;
    BigInteger ten = 1;
    std::size_t i = 0;
    for (int e = 0; e < 1200; ++e, two *= 2, ten *= 10) {
        for (const BigInteger& base : {two, ten}) {
            for (int c = -1; c <= 1; ++c) {
                const BigInteger n = abs(base + c);
                ASSERT_EQ(TernaryDigitsByHalves(n, LeafFor(i++)), TopDown(n)) << "e " << e << " c " << c;
            }
        }
    }
}

// The values of digit strings made of long runs of one digit, and next to
// them: the runs the successor walks along.
TEST(TernaryByHalves, ValuesOfRunsAndTheirNeighboursEqualTheTopDownSteps) {
    std::mt19937_64 random(31);
    for (std::size_t i = 0; i < 1500; ++i) {
        std::string digits = "1";
        const std::size_t length = 2 + random() % 500;
        while (digits.size() < length) {
            digits.append(1 + random() % 120, "10I"[random() % 3]);
        }
        const BigInteger value(std::get<std::string>(any_size::TernaryToDecimal(digits)));
        for (int c = -2; c <= 2; ++c) {
            const BigInteger n = abs(value + c);
            ASSERT_EQ(TernaryDigitsByHalves(n, LeafFor(i + static_cast<std::size_t>(c + 2))), TopDown(n))
                << digits.substr(0, 40) << "… " << c;
        }
    }
}

// An estimate moved up lands above the right tile, and the candidate is
// taken again from a lower one; moved down, the walk up is longer. Either
// way the digits are those of the top-down steps.
TEST(TernaryByHalves, EstimatesOffTheirMarkGiveTheSameDigits) {
    std::vector<BigInteger> integers;
    for (int n = 0; n < 20'000; ++n) {
        integers.emplace_back(n);
    }
    LucasWindow<BigInteger> lucas;
    for (int k = 30; k < 60; ++k) {
        const BigInteger odd = lucas(2 * k + 1);
        for (int c = -3; c <= 3; ++c) {
            integers.push_back(odd + c);
        }
    }
    std::mt19937_64 random(7);
    for (int i = 0; i < 300; ++i) {
        std::string digits = "1";
        const std::size_t length = 2 + random() % 200;
        while (digits.size() < length) {
            digits.append(1 + random() % 40, "10I"[random() % 3]);
        }
        const BigInteger value(std::get<std::string>(any_size::TernaryToDecimal(digits)));
        for (int c = -1; c <= 1; ++c) {
            integers.push_back(abs(value + c));
        }
    }
    for (const int skew : {-30, -7, 1, 3, 6, 25}) {
        for (std::size_t i = 0; i < integers.size(); ++i) {
            const int leaf = 1 + static_cast<int>(i % 3);
            ASSERT_EQ(TernaryDigitsByHalves(integers[i], leaf, skew), TopDown(integers[i]))
                << integers[i] << " skew " << skew << " leaf " << leaf;
        }
    }
}

TEST(TernaryByHalves, RefusesLeafSizesOutsideTheSixtyFourBitSteps) {
    EXPECT_THROW(TernaryDigitsByHalves(BigInteger(5), 0), std::invalid_argument);
    EXPECT_THROW(TernaryDigitsByHalves(BigInteger(5), by_halves::LargestLeaf + 1), std::invalid_argument);
    EXPECT_EQ(TernaryDigitsByHalves(BigInteger(5), by_halves::LargestLeaf), "1I1");
}

}  // namespace
}  // namespace trisym
