// Multiplication of large integers by thirds. BigInteger (Boost's cpp_int)
// multiplies by Karatsuba's method, three products of half the size, a cost
// of n^1.58; Toom and Cook's method of degree 3 takes five products of a
// third of the size, n^1.46, and wins from about ThirdsMultiplicationBits
// bits on (bench/any_size_bench measures both). Each of the five products is
// again a Multiply, so the thirds go on down to that size.
#pragma once

#include <cstddef>

#include "core/big_integer.h"

namespace trisym::any_size {

// x y: by thirds when both have at least ThirdsMultiplicationBits bits and
// neither is twice the other; one twice the other or longer is cut into
// pieces as long as the shorter, each multiplied so; else by BigInteger's
// own.
BigInteger Multiply(const BigInteger& x, const BigInteger& y);

// x y by thirds at the top whatever the size (its tests compare it with
// BigInteger's own).
BigInteger MultiplyByThirds(const BigInteger& x, const BigInteger& y);

inline constexpr std::size_t ThirdsMultiplicationBits = 30'000;

}  // namespace trisym::any_size
