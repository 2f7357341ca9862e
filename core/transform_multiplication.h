// Multiplication of limb arrays by a number-theoretic transform: the
// operands cut into 16-bit pieces, the pieces' cyclic convolution computed
// exactly modulo the prime p = 2^64 - 2^32 + 1 (whose group of units has
// elements of every order 2^k up to 2^32, and whose products reduce with
// shifts and additions), then the carries propagated. A coefficient of the
// convolution is a sum of at most min(pieces) products below 2^32, below p
// for any operand of fewer than 2^29 limbs: the result is exact. Its cost,
// O(n log n), beats Karatsuba's n^1.58 from a few thousand limbs on
// (limb_multiplication.cpp chooses by the costs measured).
#pragma once

#include <cstddef>
#include <span>

#include "core/limb_multiplication.h"

namespace trisym::any_size {

// product = x y, product.size() == x.size() + y.size(), x and y not empty,
// neither overlapping product, each of fewer than 2^29 limbs. x and y may be
// the same span (a square: one transform fewer).
void MultiplyLimbsByTransform(std::span<Limb> product, std::span<const Limb> x, std::span<const Limb> y);

// product = x y mod (2^(64 n) - 1) for n = product.size(), a power of two,
// and x.size(), y.size() <= n: the cyclic convolution alone, its carry out
// of the top added back at the bottom, half the length of the whole
// product's. Any representative of the residue in [0, 2^(64 n) - 1].
void MultiplyLimbsModuloMersenne(std::span<Limb> product, std::span<const Limb> x, std::span<const Limb> y);

// Below this many limbs in the shorter operand Karatsuba's halves always win.
inline constexpr std::size_t TransformLimbs = 2000;

}  // namespace trisym::any_size
