// Multiplication of large integers. BigInteger (Boost's cpp_int) multiplies
// by Karatsuba's method over a slow base case, allocating at every step: large
// products go to limb_multiplication.h's kernels on its limbs instead. Toom
// and Cook's method of degree 3 on BigInteger is kept beside them, five
// products of a third of the size, each again a Multiply.
#pragma once

#include <cstddef>

#include "core/big_integer.h"

namespace trisym::any_size {

// x y: on the limbs (limb_multiplication.h) when both have at least
// KaratsubaLimbs limbs, else by BigInteger's own.
BigInteger Multiply(const BigInteger& x, const BigInteger& y);

// x y by thirds at the top whatever the size (its tests compare it with
// BigInteger's own).
BigInteger MultiplyByThirds(const BigInteger& x, const BigInteger& y);

inline constexpr std::size_t ThirdsMultiplicationBits = 30'000;

}  // namespace trisym::any_size
