// The kernels of the limb products against BigInteger's own product, an
// independent oracle: every shape of schoolbook rows (one row and pairs of
// rows, squares by their triangle), every size around the thresholds of
// Karatsuba's halves and Toom's thirds and their doubles (where a part falls
// back to the way below), the shapes a long operand is cut into pieces or
// cut in thirds or halves, and squares passed as one span twice; on random
// limbs, on all-ones limbs (the largest carries of every step) and on
// operands whose halves differ either way or not at all (the signs of
// Karatsuba's middle term) and whose middle third outweighs the others (a
// value at -1 below zero).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "core/big_integer.h"
#include "core/limb_multiplication.h"
#include "core/transform_multiplication.h"
#include "tests/support/limb_product_checks.h"
#include "tests/support/random_limbs.h"

namespace trisym::any_size {
namespace {

using test_support::ExpectProduct;
using test_support::ExpectSquare;
using test_support::ValueOfLimbs;

enum class Pattern { Random, AllOnes, LowHalfBelow, LowHalfAbove, EqualHalves, Sparse, MiddleThird };

const std::vector<Pattern>& AllPatterns() {
    static const std::vector<Pattern> patterns{Pattern::Random,       Pattern::AllOnes,     Pattern::LowHalfBelow,
                                               Pattern::LowHalfAbove, Pattern::EqualHalves, Pattern::Sparse,
                                               Pattern::MiddleThird};
    return patterns;
}

// `size` limbs of `pattern`; the halves are those Karatsuba cuts at,
// ceil(size / 2).
std::vector<Limb> LimbsOf(std::mt19937_64& random, std::size_t size, Pattern pattern) {
    std::vector<Limb> limbs = test_support::RandomLimbs(random, size);
    const std::size_t half = (size + 1) / 2;
    switch (pattern) {
        case Pattern::Random:
            break;
        case Pattern::AllOnes:
            std::fill(limbs.begin(), limbs.end(), ~Limb{0});
            break;
        case Pattern::LowHalfBelow:
            // The low half all zeros but its top limb 1: below the high one.
            std::fill(limbs.begin(), limbs.begin() + static_cast<std::ptrdiff_t>(half), Limb{0});
            limbs[0] = 1;
            limbs.back() |= Limb{1} << 63;
            break;
        case Pattern::LowHalfAbove:
            std::fill(limbs.begin(), limbs.begin() + static_cast<std::ptrdiff_t>(half), ~Limb{0});
            break;
        case Pattern::EqualHalves:
            std::copy(limbs.begin() + static_cast<std::ptrdiff_t>(half), limbs.end(), limbs.begin());
            std::fill(limbs.begin() + static_cast<std::ptrdiff_t>(size - half),
                      limbs.begin() + static_cast<std::ptrdiff_t>(half), Limb{0});
            break;
        case Pattern::Sparse:
            for (Limb& limb : limbs) {
                limb = random() % 4 == 0 ? ~Limb{0} : 0;
            }
            limbs.back() = ~Limb{0};
            break;
        case Pattern::MiddleThird: {
            // a0 - a1 + a2 < 0 for Toom's thirds, ceil(size / 3) limbs.
            const std::size_t third = (size + 2) / 3;
            for (std::size_t i = 0; i < size; ++i) {
                limbs[i] = i >= third && i < 2 * third ? ~Limb{0} : limbs[i] >> 2;
            }
            break;
        }
    }
    return limbs;
}

// The sizes where a case of the kernels changes: the schoolbook's first
// rows, each threshold and its double and quadruple (where Karatsuba's
// halves, or their halves, meet it), each +- 1.
std::vector<std::size_t> EdgeSizes() {
    std::vector<std::size_t> sizes;
    for (std::size_t n = 1; n <= 9; ++n) {
        sizes.push_back(n);
    }
    for (const std::size_t threshold : {KaratsubaLimbs, KaratsubaSquareLimbs, ToomLimbs, ToomSquareLimbs}) {
        for (const std::size_t edge : {threshold, 2 * threshold, 4 * threshold}) {
            for (const std::size_t n : {edge - 2, edge - 1, edge, edge + 1}) {
                sizes.push_back(n);
            }
        }
    }
    // Where Toom's thirds of a part fall below Karatsuba's threshold.
    for (const std::size_t n : {3 * ToomLimbs - 1, 3 * ToomLimbs, 3 * ToomLimbs + 1}) {
        sizes.push_back(n);
    }
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    return sizes;
}

TEST(LimbKernels, ProductsOfEveryShapeUpToTwiceTheThreshold) {
    std::mt19937_64 random(61);
    const std::size_t largest = 2 * KaratsubaLimbs + 3;
    for (std::size_t xSize = 1; xSize <= largest; ++xSize) {
        for (std::size_t ySize = 1; ySize <= largest; ++ySize) {
            const Pattern pattern = AllPatterns()[(xSize * 7 + ySize) % AllPatterns().size()];
            ExpectProduct(LimbsOf(random, xSize, Pattern::Random), LimbsOf(random, ySize, pattern));
            ExpectProduct(LimbsOf(random, xSize, Pattern::AllOnes), LimbsOf(random, ySize, Pattern::AllOnes));
        }
    }
}

// Every pair of edge sizes: the longer one halved, cut in thirds or in
// pieces as its shape has it.
TEST(LimbKernels, ProductsAtEveryEdgeOnEveryPattern) {
    std::mt19937_64 random(67);
    const std::vector<std::size_t> sizes = EdgeSizes();
    const std::vector<Pattern>& patterns = AllPatterns();
    std::size_t pair = 0;
    for (const std::size_t xSize : sizes) {
        for (const std::size_t ySize : sizes) {
            ++pair;
            for (std::size_t i = 0; i < patterns.size(); ++i) {
                ExpectProduct(LimbsOf(random, xSize, patterns[i]),
                              LimbsOf(random, ySize, patterns[(i + pair) % patterns.size()]));
            }
        }
    }
}

// A long operand cut into pieces as long as the short one: a whole number
// of pieces, a last one of one limb, one limb short; and the edge between
// the pieces and Karatsuba's halves (the short one just above or at half).
TEST(LimbKernels, UnbalancedProductsByPiecesAndAtTheirEdge) {
    std::mt19937_64 random(71);
    for (const std::size_t shorter :
         {KaratsubaLimbs - 1, KaratsubaLimbs, KaratsubaLimbs + 1, 2 * KaratsubaLimbs + 1, 3 * KaratsubaLimbs}) {
        for (const std::size_t longer : {2 * shorter - 2, 2 * shorter - 1, 2 * shorter, 2 * shorter + 1,
                                         3 * shorter - 1, 3 * shorter + 1, 5 * shorter, 7 * shorter + 2}) {
            for (const Pattern pattern : AllPatterns()) {
                const std::vector<Limb> x = LimbsOf(random, longer, pattern);
                const std::vector<Limb> y = LimbsOf(random, shorter, Pattern::AllOnes);
                ExpectProduct(x, y);
                ExpectProduct(y, x);
                ExpectProduct(x, LimbsOf(random, shorter, pattern));
            }
        }
    }
}

TEST(LimbKernels, SquaresOfEverySizeAndPattern) {
    std::mt19937_64 random(73);
    for (std::size_t size = 1; size <= 4 * KaratsubaSquareLimbs + 3; ++size) {
        for (const Pattern pattern : AllPatterns()) {
            ExpectSquare(LimbsOf(random, size, pattern));
        }
    }
    for (const std::size_t size : EdgeSizes()) {
        for (const Pattern pattern : AllPatterns()) {
            ExpectSquare(LimbsOf(random, size, pattern));
        }
    }
}

// Toom's thirds where the shorter operand is just over two thirds of the
// longer (its top third one limb) and where it is at two thirds (Karatsuba's
// halves take it), on both signs of the values at -1.
TEST(LimbKernels, ThirdsAtTheirShapesEdge) {
    std::mt19937_64 random(83);
    for (const std::size_t longer : {ToomLimbs + 1, ToomLimbs + 2, ToomLimbs + 3, 2 * ToomLimbs + 5}) {
        const std::size_t third = (longer + 2) / 3;
        for (const std::size_t shorter : {2 * third, 2 * third + 1, 2 * third + 2, longer}) {
            if (shorter > longer) {
                continue;
            }
            for (const Pattern xPattern : AllPatterns()) {
                for (const Pattern yPattern : {Pattern::Random, Pattern::AllOnes, Pattern::MiddleThird}) {
                    const std::vector<Limb> x = LimbsOf(random, longer, xPattern);
                    const std::vector<Limb> y = LimbsOf(random, shorter, yPattern);
                    ExpectProduct(x, y);
                    ExpectProduct(y, x);
                }
            }
        }
    }
}

// Toom's quarters, with the portable transform kernel (whose transform
// starts far above these sizes, so that none of these products goes by it):
// the shorter operand just over three quarters of the longer (its top
// quarter one limb) and equal to it, both signs of the values at -1 and -2
// (patterns of either half heavier), at the threshold and twice and four
// times it (quarters of quarters); squares at their own threshold.
TEST(LimbKernels, QuartersAtTheirShapesEdge) {
    const TransformKernel before = UseTransformKernel(TransformKernel::Portable);
    std::mt19937_64 random(89);
    for (const std::size_t longer : {ToomQuarterLimbs, ToomQuarterLimbs + 1, ToomQuarterLimbs + 2,
                                     ToomQuarterLimbs + 3, 2 * ToomQuarterLimbs + 5, 4 * ToomQuarterLimbs + 1}) {
        const std::size_t quarter = (longer + 3) / 4;
        for (const std::size_t shorter : {3 * quarter, 3 * quarter + 1, 3 * quarter + 2, longer}) {
            if (shorter > longer) {
                continue;
            }
            for (const Pattern xPattern : {Pattern::Random, Pattern::AllOnes, Pattern::MiddleThird}) {
                for (const Pattern yPattern : AllPatterns()) {
                    const std::vector<Limb> x = LimbsOf(random, longer, xPattern);
                    const std::vector<Limb> y = LimbsOf(random, shorter, yPattern);
                    ExpectProduct(x, y);
                }
            }
        }
    }
    for (const std::size_t size : {ToomQuarterSquareLimbs - 1, ToomQuarterSquareLimbs, ToomQuarterSquareLimbs + 1,
                                   2 * ToomQuarterSquareLimbs + 3}) {
        for (const Pattern pattern : AllPatterns()) {
            ExpectSquare(LimbsOf(random, size, pattern));
        }
    }
    UseTransformKernel(before);
}

// x = X = B^n and y = y0 < X: Toom's t1 = (r(2) - r(-1)) / 3 is then y0
// itself, and y0's limbs B - 1, (B - 1) / 3 make the exact division by 3
// meet a limb below its borrow (3 y0 has a limb 1 where 2 is owed), which
// random limbs almost never do.
TEST(LimbKernels, ThirdsDivideByThreeThroughALimbBelowItsBorrow) {
    for (const std::size_t size : {ToomLimbs, ToomLimbs + 1, ToomLimbs + 2, 3 * ToomLimbs + 1}) {
        const std::size_t third = (size + 2) / 3;
        std::vector<Limb> x(size, 0);
        x[third] = 1;
        std::vector<Limb> y(size, 0);
        for (std::size_t i = 0; i < third; ++i) {
            y[i] = i % 2 == 0 ? ~Limb{0} : 0x5555'5555'5555'5555ULL;
        }
        ExpectProduct(x, y);
        ExpectProduct(y, x);
    }
}

// Larger squares and products, through several levels of halves.
TEST(LimbKernels, LargerProductsAndSquares) {
    std::mt19937_64 random(79);
    for (const std::size_t size :
         {std::size_t{255}, std::size_t{256}, std::size_t{257}, std::size_t{700}, std::size_t{1031}}) {
        for (const Pattern pattern : AllPatterns()) {
            const std::vector<Limb> x = LimbsOf(random, size, pattern);
            ExpectSquare(x);
            ExpectProduct(x, LimbsOf(random, size, Pattern::Random));
            ExpectProduct(x, LimbsOf(random, size - size / 3, Pattern::AllOnes));
        }
    }
}

}  // namespace
}  // namespace trisym::any_size
