// Multiplication of natural numbers held as arrays of 64-bit limbs, the
// lowest first: a schoolbook base case on 128-bit products (two rows per
// pass; squares by their triangle of products), Karatsuba's halves and Toom
// and Cook's thirds and quarters over it, all in one scratch area taken once
// at the top, so that the recursion neither allocates nor converts. BigInteger's own
// product spends most of its time in a slower base case and in additions
// that allocate; fast_multiplication.h hands it large products through
// these. x and y the same span make a square, about half the work.
#pragma once

#include <cstddef>
#include <span>

namespace trisym::any_size {

// Boost's limb where it has 64 bits (Linux, Windows): its arrays pass
// straight through.
using Limb = unsigned long long;
static_assert(sizeof(Limb) == 8);

// product = x y, product.size() == x.size() + y.size(), x and y not empty
// and neither overlapping product.
void MultiplyLimbs(std::span<Limb> product, std::span<const Limb> x, std::span<const Limb> y);

// The same by schoolbook whatever the size (its tests compare the two).
void MultiplyLimbsBySchoolbook(std::span<Limb> product, std::span<const Limb> x, std::span<const Limb> y);

// Below this many limbs in the shorter operand the schoolbook product wins
// (bench/any_size_bench measures both; the thresholds here were measured
// with products of random limbs, each way against its neighbours, and again
// on MULX's rows: 24 to 40 limbs, and 150 to 300 for the thirds, came within
// a few per cent of each other, so they stayed).
inline constexpr std::size_t KaratsubaLimbs = 24;
// The same for a square (x and y the same span), whose schoolbook takes
// half the products.
inline constexpr std::size_t KaratsubaSquareLimbs = 40;
// From this many limbs in the shorter operand, where it is more than two
// thirds of the longer one, Toom and Cook's thirds beat Karatsuba's halves
// (five products of a third where the halves take nine of a quarter).
inline constexpr std::size_t ToomLimbs = 150;
inline constexpr std::size_t ToomSquareLimbs = 200;
// From this many, where the shorter is more than three quarters of the
// longer, Toom and Cook's quarters beat the thirds (seven products of a
// quarter where the thirds cost about 7.6 of them): measured
// with the portable kernel, whose transform starts higher, equal at 1,000
// limbs, 1.27 and 1.20 times as quick at 2,000 and 4,000. Squares by
// quarters were slower at 1,000 and 2,000 limbs (0.92 and 0.92), so theirs
// starts where the transform has taken over on every kernel but the
// portable one.
inline constexpr std::size_t ToomQuarterLimbs = 1200;
inline constexpr std::size_t ToomQuarterSquareLimbs = 4000;

// Whether the transform is the quicker way to a product of an by bn limbs
// (in either order), with the kernel in use. A factor whose transform is kept
// (FixedFactor's) saves one of three transforms, but its products gained
// nothing from a crossover moved for it (at most 3 %, and as often lost).
bool TransformIsQuicker(std::size_t an, std::size_t bn);

}  // namespace trisym::any_size
