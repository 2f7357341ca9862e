// Multiplication of large integers. BigInteger (Boost's cpp_int) multiplies
// by Karatsuba's method over a slow base case, allocating at every step: all
// but the smallest products go to limb_multiplication.h's kernels on its
// limbs instead (its schoolbook straight away below Karatsuba's threshold,
// with none of the choosing around it). Toom
// and Cook's method of degree 3 on BigInteger is kept beside them, five
// products of a third of the size, each again a Multiply.
#pragma once

#include <cstddef>
#include <optional>

#include "core/big_integer.h"
#include "core/transform_multiplication.h"

namespace trisym::any_size {

// x y: on the limbs (limb_multiplication.h) but for the smallest, whose
// products BigInteger's own takes with less around them.
BigInteger Multiply(const BigInteger& x, const BigInteger& y);

// Products on the limbs from SmallProductLimbs limbs in the shorter operand
// (by the instructions counted, 0.75 of BigInteger's at 4 by 4 limbs, 0.62
// at 23 by 23; at 3 by 3 both come level), squares (x and y the same
// object) by MultiplyLimbs's own from there too (0.96 at 4, 0.40 at 23).
// Below it BigInteger's own, with no more around it than before: the
// schoolbook would win at 2 by 8 limbs and more, but the test for it cost
// the smaller products more than it won in the conversions.
inline constexpr std::size_t SmallProductLimbs = 4;
inline constexpr std::size_t SmallSquareLimbs = 4;

// A factor of many products (a divisor, a reciprocal, a power), kept with
// its transforms when it is large enough for them: each product by it then
// takes one forward transform fewer. Not for use by two threads at once.
class FixedFactor {
public:
    explicit FixedFactor(BigInteger value);

    // x value, equal to Multiply(x, Value()).
    [[nodiscard]] BigInteger Times(const BigInteger& x) const;

    [[nodiscard]] const BigInteger& Value() const { return value_; }
    // Its transforms, or none below TransformedFactorLimbs limbs.
    [[nodiscard]] const TransformedOperand* Transformed() const { return transformed_ ? &*transformed_ : nullptr; }

private:
    BigInteger value_;
    std::optional<TransformedOperand> transformed_;
};

// From this size on a factor keeps its transforms, and a product by it goes
// by them where that is the quicker way (TransformIsQuicker).
inline constexpr std::size_t TransformedFactorLimbs = 256;

// x y by thirds at the top whatever the size (its tests compare it with
// BigInteger's own).
BigInteger MultiplyByThirds(const BigInteger& x, const BigInteger& y);

inline constexpr std::size_t ThirdsMultiplicationBits = 30'000;

}  // namespace trisym::any_size
