// The transform's products against BigInteger's (Boost's own schoolbook and
// Karatsuba, an independent oracle): every transform length either family
// takes (2^k with an even and an odd number of stages, 3 2^k, below and
// above the length whose passes run by quarters), the widest pieces each
// width allows with all-ones operands (the largest coefficients) and the
// products one limb past them, the bound of every layout recomputed here,
// cyclic products at every length, squares, and one operand's transforms
// kept and reused across layouts in any order; each on every kernel the
// machine has, and each kernel's kept transforms used by each other one.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/big_integer.h"
#include "core/limb_multiplication.h"
#include "core/transform_multiplication.h"
#include "tests/support/random_limbs.h"

namespace trisym::any_size {
namespace {

__extension__ typedef unsigned __int128 Wide;

constexpr std::uint64_t Prime = 0xFFFF'FFFF'0000'0001ULL;

using test_support::RandomLimbs;
using test_support::ValueOfLimbs;

// Every test below runs on each kernel the machine has: the portable one,
// and AVX-512F's and AVX2's lanes where the processor has them.
constexpr TransformKernel Kernels[] = {TransformKernel::Portable, TransformKernel::Avx512, TransformKernel::Avx2};

class TransformMultiplication : public testing::TestWithParam<TransformKernel> {
protected:
    void SetUp() override {
        if (!TransformKernelAvailable(GetParam())) {
            GTEST_SKIP() << "no such kernel on this machine";
        }
        previous_ = UseTransformKernel(GetParam());
        ASSERT_EQ(UseTransformKernel(GetParam()), GetParam());
    }
    void TearDown() override {
        if (previous_) {
            UseTransformKernel(*previous_);
        }
    }

private:
    std::optional<TransformKernel> previous_;
};

std::string NameOf(TransformKernel kernel) {
    switch (kernel) {
        case TransformKernel::Avx512:
            return "Avx512";
        case TransformKernel::Avx2:
            return "Avx2";
        case TransformKernel::Portable:
            break;
    }
    return "Portable";
}

INSTANTIATE_TEST_SUITE_P(Kernels, TransformMultiplication, testing::ValuesIn(Kernels),
                         [](const testing::TestParamInfo<TransformKernel>& info) { return NameOf(info.param); });

// The layout's coefficients, sums of min(pieces) products of pieces below
// 2^bits, stay below the prime, and its length holds every coefficient.
void ExpectExact(std::size_t xLimbs, std::size_t yLimbs, Layout layout) {
    const std::size_t xPieces = (64 * xLimbs + layout.bits - 1) / layout.bits;
    const std::size_t yPieces = (64 * yLimbs + layout.bits - 1) / layout.bits;
    const Wide largest = (Wide{1} << layout.bits) - 1;
    EXPECT_LT(static_cast<Wide>(std::min(xPieces, yPieces)) * largest * largest, Wide{Prime});
    EXPECT_GE(layout.size, xPieces + yPieces - 1);
    EXPECT_GE(layout.bits, MinPieceBits);
    EXPECT_LE(layout.bits, MaxPieceBits);
}

// x y by the transform, and x x, equal BigInteger's products.
void ExpectProduct(const std::vector<Limb>& x, const std::vector<Limb>& y) {
    std::vector<Limb> product(x.size() + y.size(), 0x5A5A'5A5A'5A5A'5A5AULL);
    MultiplyLimbsByTransform(product, x, y);
    ASSERT_EQ(ValueOfLimbs(product), ValueOfLimbs(x) * ValueOfLimbs(y));
}

// Balanced products of n limbs for n from 1 up, until every length 2^k and
// 3 2^k from 12 to 2^17 has been taken (2^17 runs three levels of quarters;
// the cyclic products below take 4 and 8),
// each product on random limbs, its square and, at each new length,
// all-ones operands.
TEST_P(TransformMultiplication, EveryLengthOfBothFamilies) {
    std::mt19937_64 random(61);
    std::set<std::size_t> wanted;
    for (std::size_t size = 16; size <= (std::size_t{1} << 17); size *= 2) {
        wanted.insert(size);
        wanted.insert(size * 3 / 4);
    }
    std::set<std::size_t> seen;
    for (std::size_t n = 1; !wanted.empty(); n += std::max<std::size_t>(1, n / 24)) {
        ASSERT_LT(n, std::size_t{40'000});
        const Layout layout = TransformLayout(n, n);
        ExpectExact(n, n, layout);
        if (!seen.insert(layout.size).second) {
            continue;
        }
        wanted.erase(layout.size);
        SCOPED_TRACE(std::to_string(n) + " limbs, length " + std::to_string(layout.size) + ", " +
                     std::to_string(layout.bits) + "-bit pieces");
        const std::vector<Limb> x = RandomLimbs(random, n);
        const std::vector<Limb> y = RandomLimbs(random, n);
        ExpectProduct(x, y);
        ExpectProduct(x, x);
        std::vector<Limb> square(2 * n);
        MultiplyLimbsByTransform(square, x, x);  // the same span: one transform
        ASSERT_EQ(ValueOfLimbs(square), ValueOfLimbs(x) * ValueOfLimbs(x));
        const std::vector<Limb> ones(n, ~Limb{0});
        ExpectProduct(ones, ones);
    }
}

// For each width from 17 bits on, the most limbs whose pieces of that width
// keep an all-ones product's coefficients below the prime: at that size the
// coefficients come closest to it, one limb more must take narrower pieces
// (or a longer transform). Both products against BigInteger's, balanced
// and with a longer operand.
TEST_P(TransformMultiplication, AllOnesAtEachWidthsBoundAndOnePast) {
    for (unsigned bits = MinPieceBits + 1; bits <= MaxPieceBits; ++bits) {
        const Wide largest = (Wide{1} << bits) - 1;
        const auto mostPieces = static_cast<std::size_t>((Wide{Prime} - 1) / (largest * largest));
        const std::size_t limbs = mostPieces * bits / 64;  // ceil(64 limbs / bits) <= mostPieces
        if (limbs == 0 || limbs > 12'000) {
            continue;
        }
        for (const std::size_t n : {limbs, limbs + 1}) {
            for (const std::size_t longer : {n, 2 * n + 3}) {
                SCOPED_TRACE(std::to_string(bits) + "-bit bound, " + std::to_string(longer) + " x " +
                             std::to_string(n) + " limbs");
                const Layout layout = TransformLayout(longer, n);
                ExpectExact(longer, n, layout);
                if (n == limbs + 1) {
                    EXPECT_TRUE(layout.bits < bits ||
                                static_cast<Wide>((64 * n + bits - 1) / bits) * largest * largest >= Prime);
                }
                ExpectProduct(std::vector<Limb>(longer, ~Limb{0}), std::vector<Limb>(n, ~Limb{0}));
            }
        }
    }
}

// Unbalanced and odd sizes, each layout's bound recomputed: every width the
// layouts take appears.
TEST_P(TransformMultiplication, UnbalancedProducts) {
    std::mt19937_64 random(67);
    std::set<unsigned> widths;
    for (const auto& [xLimbs, yLimbs] : std::vector<std::pair<std::size_t, std::size_t>>{{1, 1},
                                                                                         {2, 1},
                                                                                         {7, 3},
                                                                                         {33, 1},
                                                                                         {100, 99},
                                                                                         {257, 31},
                                                                                         {1000, 1},
                                                                                         {1031, 517},
                                                                                         {2048, 2048},
                                                                                         {3001, 1500},
                                                                                         {4097, 4095},
                                                                                         {6000, 700},
                                                                                         {9000, 8999},
                                                                                         {12'289, 3}}) {
        SCOPED_TRACE(std::to_string(xLimbs) + " x " + std::to_string(yLimbs) + " limbs");
        const Layout layout = TransformLayout(xLimbs, yLimbs);
        ExpectExact(xLimbs, yLimbs, layout);
        widths.insert(layout.bits);
        ExpectProduct(RandomLimbs(random, xLimbs), RandomLimbs(random, yLimbs));
        ExpectProduct(RandomLimbs(random, yLimbs), RandomLimbs(random, xLimbs));
    }
    EXPECT_GE(widths.size(), 5U);
}

// The length of 2^k or 3 2^k that holds xPieces + yPieces - 1
// coefficients, the shortest.
std::size_t ShortestLength(std::size_t coefficients) {
    std::size_t size = 1;
    while (size < coefficients) {
        size *= 2;
    }
    return size >= 4 && size / 4 * 3 >= coefficients ? size / 4 * 3 : size;
}

// Every layout of a product of up to 30,000 limbs, balanced or not, keeps
// its coefficients below the prime and is the shortest any exact width
// allows (a bound loose by one piece, or tight by one, changes some).
TEST_P(TransformMultiplication, EveryLayoutIsExactAndShortest) {
    for (std::size_t n = 1; n <= 30'000; ++n) {
        for (const std::size_t m : {n, n / 2 + 1, n / 3 + 1, std::size_t{1}}) {
            const Layout layout = TransformLayout(n, m);
            ExpectExact(n, m, layout);
            std::size_t shortest = 0;
            for (unsigned bits = MinPieceBits; bits <= MaxPieceBits; ++bits) {
                const Wide largest = (Wide{1} << bits) - 1;
                const std::size_t xPieces = (64 * n + bits - 1) / bits;
                const std::size_t yPieces = (64 * m + bits - 1) / bits;
                if (static_cast<Wide>(std::min(xPieces, yPieces)) * largest * largest < Prime) {
                    const std::size_t size = ShortestLength(xPieces + yPieces - 1);
                    shortest = shortest == 0 ? size : std::min(shortest, size);
                }
            }
            ASSERT_EQ(layout.size, shortest) << n << " x " << m << " limbs";
        }
    }
}

// Operands whose pieces just overrun half the length (of a power of two)
// or two thirds of it (of 3 2^k), by one to three pieces, where the first
// stage can no longer take the rest for zeros; and ones that just fit.
TEST_P(TransformMultiplication, PiecesAtTheEdgeOfTheZeroPart) {
    std::mt19937_64 random(79);
    std::set<std::pair<bool, std::size_t>> kinds;
    for (std::size_t n = 1; n <= 3000; ++n) {
        for (const std::size_t m : {std::size_t{1}, std::size_t{2}, std::size_t{3}}) {
            const Layout layout = TransformLayout(n, m);
            const std::size_t pieces = (64 * n + layout.bits - 1) / layout.bits;
            const bool three = layout.size % 3 == 0;
            const std::size_t edge = three ? layout.size / 3 * 2 : layout.size / 2;
            if (pieces + 1 < edge || pieces > edge + 3) {
                continue;
            }
            kinds.insert({three, pieces - edge + 1});
            SCOPED_TRACE(std::to_string(n) + " x " + std::to_string(m) + " limbs, " + std::to_string(pieces) +
                         " pieces, length " + std::to_string(layout.size));
            ExpectProduct(RandomLimbs(random, n), RandomLimbs(random, m));
            ExpectProduct(std::vector<Limb>(n, ~Limb{0}), std::vector<Limb>(m, ~Limb{0}));
        }
    }
    for (const bool three : {false, true}) {
        EXPECT_TRUE(kinds.count({three, 0}) + kinds.count({three, 1}) > 0) << three;
        EXPECT_TRUE(kinds.count({three, 2}) + kinds.count({three, 3}) + kinds.count({three, 4}) > 0) << three;
    }
}

// x y mod 2^(64 n) - 1 at every n = 2^k up to 2^14 limbs (lengths 4 to
// 2^16) and every n = 3 2^k up to 3 2^12: random operands, all ones (the
// largest coefficients of 16-bit pieces), an operand shorter than n, and
// 2^(64 n) - 1 itself, whose products are 0 modulo it.
TEST_P(TransformMultiplication, CyclicProductsAtEveryLength) {
    std::mt19937_64 random(71);
    std::vector<std::size_t> lengths;
    for (std::size_t n = 1; n <= (std::size_t{1} << 14); n *= 2) {
        lengths.push_back(n);
        if (n <= (std::size_t{1} << 12)) {
            lengths.push_back(3 * n);
        }
    }
    for (const std::size_t n : lengths) {
        SCOPED_TRACE(std::to_string(n) + " limbs");
        const BigInteger modulus = (BigInteger(1) << (64 * n)) - 1;
        const std::vector<Limb> x = RandomLimbs(random, n);
        const std::vector<Limb> y = RandomLimbs(random, n / 2 + 1);
        const std::vector<Limb> ones(n, ~Limb{0});
        std::vector<Limb> product(n);
        for (const auto& [a, b] : std::vector<std::pair<const std::vector<Limb>*, const std::vector<Limb>*>>{
                 {&x, &y}, {&y, &x}, {&x, &x}, {&ones, &ones}, {&x, &ones}}) {
            MultiplyLimbsModuloMersenne(product, *a, *b);
            ASSERT_LE(ValueOfLimbs(product), modulus);
            ASSERT_EQ(ValueOfLimbs(product) % modulus, ValueOfLimbs(*a) * ValueOfLimbs(*b) % modulus);
        }
    }
}

// One operand kept with its transforms, multiplied by operands whose
// products take different layouts, each layout revisited after others
// (its kept transform reused), cyclic products between them.
TEST_P(TransformMultiplication, TransformedOperandReusedAcrossLayouts) {
    std::mt19937_64 random(73);
    for (const std::size_t limbs : {std::size_t{1}, std::size_t{700}, std::size_t{2048}, std::size_t{2500}}) {
        const std::vector<Limb> factor = RandomLimbs(random, limbs);
        const TransformedOperand operand(factor);
        ASSERT_EQ(ValueOfLimbs(std::vector<Limb>(operand.Limbs().begin(), operand.Limbs().end())),
                  ValueOfLimbs(factor));
        std::set<std::pair<std::size_t, unsigned>> layouts;
        for (const std::size_t xLimbs : {std::size_t{1500}, std::size_t{3000}, std::size_t{1}, std::size_t{1500},
                                         std::size_t{5000}, std::size_t{3000}, std::size_t{1}}) {
            SCOPED_TRACE(std::to_string(limbs) + " x " + std::to_string(xLimbs) + " limbs");
            const Layout layout = TransformLayout(xLimbs, limbs);
            layouts.insert({layout.size, layout.bits});
            const std::vector<Limb> x = RandomLimbs(random, xLimbs);
            std::vector<Limb> product(xLimbs + limbs);
            operand.Multiply(product, x);
            ASSERT_EQ(ValueOfLimbs(product), ValueOfLimbs(x) * ValueOfLimbs(factor));
            const std::size_t n = std::bit_ceil(std::max(xLimbs, limbs));
            const BigInteger modulus = (BigInteger(1) << (64 * n)) - 1;
            std::vector<Limb> cyclic(n);
            operand.MultiplyModuloMersenne(cyclic, x);
            ASSERT_EQ(ValueOfLimbs(cyclic) % modulus, ValueOfLimbs(x) * ValueOfLimbs(factor) % modulus);
        }
        EXPECT_GE(layouts.size(), 3U);
    }
}

// The kernels give the same residues, not only the same products: an
// operand's transforms kept under one kernel serve products made under the
// other (a kernel whose transform came out permuted, or scaled, and whose
// inverse undid it would pass every test above), at lengths of both
// families whose passes take every kind of pass.
TEST(TransformKernels, OneKernelsTransformsServeTheOther) {
    std::vector<std::pair<TransformKernel, TransformKernel>> pairs;
    for (const TransformKernel kept : Kernels) {
        for (const TransformKernel used : Kernels) {
            if (kept != used && TransformKernelAvailable(kept) && TransformKernelAvailable(used)) {
                pairs.emplace_back(kept, used);
            }
        }
    }
    if (pairs.empty()) {
        GTEST_SKIP() << "one kernel alone on this machine";
    }
    std::mt19937_64 random(83);
    const TransformKernel previous = UseTransformKernel(TransformKernel::Portable);
    for (const auto& [kept, used] : pairs) {
        for (const std::size_t limbs : {std::size_t{3}, std::size_t{40}, std::size_t{333}, std::size_t{1500},
                                        std::size_t{2048}, std::size_t{5000}}) {
            SCOPED_TRACE(std::to_string(limbs) + " limbs, kept by " + NameOf(kept) + ", used by " + NameOf(used));
            const std::vector<Limb> factor = RandomLimbs(random, limbs);
            const std::vector<Limb> x = RandomLimbs(random, limbs + 7);
            UseTransformKernel(kept);
            const TransformedOperand operand(factor);
            std::vector<Limb> product(x.size() + limbs);
            operand.Multiply(product, x);  // the operand's transform made
            const std::size_t n = std::bit_ceil(x.size());
            std::vector<Limb> cyclic(n);
            operand.MultiplyModuloMersenne(cyclic, x);
            UseTransformKernel(used);
            const std::vector<Limb> y = RandomLimbs(random, limbs + 7);
            operand.Multiply(product, y);
            ASSERT_EQ(ValueOfLimbs(product), ValueOfLimbs(y) * ValueOfLimbs(factor));
            operand.MultiplyModuloMersenne(cyclic, y);
            const BigInteger modulus = (BigInteger(1) << (64 * n)) - 1;
            ASSERT_EQ(ValueOfLimbs(cyclic) % modulus, ValueOfLimbs(y) * ValueOfLimbs(factor) % modulus);
        }
    }
    UseTransformKernel(previous);
}

}  // namespace
}  // namespace trisym::any_size
