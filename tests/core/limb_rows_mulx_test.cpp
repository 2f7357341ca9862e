// The two ways of the schoolbook rows, MULX's (where the processor has
// BMI2 and ADX) and the portable one, each forced in turn, against
// BigInteger's product of the same limbs: products of every pair of lengths
// 1 to 70 by the rows alone and by the products as a whole (the halves over
// the rows), unbalanced shapes, squares of every length, on random limbs,
// all-ones limbs (the largest carry of every step and every row) and limbs
// that alternate all ones and zero; and MULX's row kernels alone, their
// carry out on every length around the four limbs a round.
#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "core/big_integer.h"
#include "core/limb_multiplication.h"
#include "core/limb_rows_mulx.h"
#include "tests/support/limb_product_checks.h"
#include "tests/support/random_limbs.h"

namespace trisym::any_size {
namespace {

using test_support::ExpectProduct;
using test_support::ExpectSquare;
using test_support::RandomLimbs;
using test_support::ValueOfLimbs;

constexpr std::size_t Longest = 70;

enum class Fill { Random, AllOnes, Alternating };

std::vector<Limb> LimbsOf(std::mt19937_64& random, std::size_t size, Fill fill) {
    std::vector<Limb> limbs = RandomLimbs(random, size);
    for (std::size_t i = 0; i < size; ++i) {
        if (fill == Fill::AllOnes) {
            limbs[i] = ~Limb{0};
        } else if (fill == Fill::Alternating) {
            limbs[i] = i % 2 == 0 ? ~Limb{0} : 0;
        }
    }
    return limbs;
}

// Each test runs once on the portable rows and once on MULX's (skipped
// where the processor lacks them); the rows the products take by default
// come back after each.
class LimbRows : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (GetParam() && !MulxRowsSupported()) {
            GTEST_SKIP() << "no BMI2 and ADX here";
        }
        ChooseMulxRows(GetParam());
        ASSERT_EQ(MulxRowsChosen(), GetParam());
    }
    void TearDown() override { ChooseMulxRows(true); }
};

TEST_P(LimbRows, ProductsOfEveryPairOfLengths) {
    std::mt19937_64 random(101);
    for (std::size_t xSize = 1; xSize <= Longest; ++xSize) {
        for (std::size_t ySize = 1; ySize <= Longest; ++ySize) {
            ExpectProduct(LimbsOf(random, xSize, Fill::Random), LimbsOf(random, ySize, Fill::Random));
            ExpectProduct(LimbsOf(random, xSize, Fill::AllOnes), LimbsOf(random, ySize, Fill::AllOnes));
            ExpectProduct(LimbsOf(random, xSize, Fill::Alternating), LimbsOf(random, ySize, Fill::AllOnes));
        }
    }
}

// A long operand by a short one: rows far longer than they are many, and
// the pieces the products cut the long one into.
TEST_P(LimbRows, UnbalancedProducts) {
    std::mt19937_64 random(103);
    for (const std::size_t longer : {std::size_t{97}, std::size_t{203}, std::size_t{1001}}) {
        for (std::size_t shorter = 1; shorter <= 9; ++shorter) {
            for (const Fill fill : {Fill::Random, Fill::AllOnes}) {
                const std::vector<Limb> x = LimbsOf(random, longer, fill);
                const std::vector<Limb> y = LimbsOf(random, shorter, fill);
                ExpectProduct(x, y);
                ExpectProduct(y, x);
            }
        }
    }
}

TEST_P(LimbRows, SquaresOfEveryLength) {
    std::mt19937_64 random(107);
    for (std::size_t size = 1; size <= Longest; ++size) {
        for (const Fill fill : {Fill::Random, Fill::AllOnes, Fill::Alternating}) {
            ExpectSquare(LimbsOf(random, size, fill));
        }
    }
    // Squares whose halves and thirds end in the square's rows.
    for (const std::size_t size : {std::size_t{127}, std::size_t{250}, std::size_t{613}}) {
        for (const Fill fill : {Fill::Random, Fill::AllOnes}) {
            ExpectSquare(LimbsOf(random, size, fill));
        }
    }
}

// MULX's row kernels alone: r + a m, its limbs and the limb returned above
// them, on every length up to five rounds of four, with the largest values
// (all ones everywhere: every addition carries) and random ones.
TEST(MulxRowKernels, CarryOutOfEveryRowLength) {
#if defined(TRISYM_MULX_ROWS)
    // Boost reads no limbs at all wrongly: none is zero.
    const auto valueOf = [](const std::vector<Limb>& limbs) {
        return limbs.empty() ? BigInteger(0) : ValueOfLimbs(limbs);
    };
    if (!MulxRowsSupported()) {
        GTEST_SKIP() << "no BMI2 and ADX here";
    }
    std::mt19937_64 random(109);
    for (std::size_t n = 0; n <= 21; ++n) {
        for (const Fill fill : {Fill::Random, Fill::AllOnes}) {
            SCOPED_TRACE(std::to_string(n) + " limbs");
            const std::vector<Limb> a = LimbsOf(random, n, fill);
            const Limb m = fill == Fill::AllOnes ? ~Limb{0} : random();
            const std::vector<Limb> before = LimbsOf(random, n, fill);
            std::vector<Limb> row = before;
            row.push_back(AddMultipliedRowByMulx(row.data(), a.data(), n, m));
            EXPECT_EQ(ValueOfLimbs(row), valueOf(before) + valueOf(a) * BigInteger(m));
            row.assign(n, 0x5A5A'5A5A'5A5A'5A5AULL);
            row.push_back(MultiplyRowByMulx(row.data(), a.data(), n, m));
            EXPECT_EQ(ValueOfLimbs(row), valueOf(a) * BigInteger(m));
        }
    }
#else
    GTEST_SKIP() << "MULX's rows are not compiled here";
#endif
}

INSTANTIATE_TEST_SUITE_P(PortableAndMulx, LimbRows, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Mulx" : "Portable";
                         });

}  // namespace
}  // namespace trisym::any_size
