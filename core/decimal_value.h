// The value of a decimal text of any size, on limb arrays. Directly, each
// block of 19 digits multiplies the value read so far by 10^19 in one pass
// over its limbs, at a cost that grows with the square of the digits; above
// a few thousand digits the value comes by halves instead: the top part's
// value times a power of ten plus the bottom part's value, the cuts at half
// the blocks, then half of that, and so on, the powers 10^(19 c) =
// 5^(19 c) 2^(19 c) kept as their powers of five (a third fewer limbs),
// formed once by squaring, each product by limb_multiplication.h or the
// power's transforms and the power of two a shifted addition, at a cost of
// O(M(n) log n) for M(n) the cost of a multiplication.
#pragma once

#include <cstddef>
#include <string_view>

#include "core/big_integer.h"

namespace trisym::any_size {

// The value of `digits`, decimal digits alone (no sign, no blanks; empty is
// zero): by halves above DecimalValueByHalvesDigits digits, directly below.
BigInteger DecimalValue(std::string_view digits);

// The two ways, each for every size (their tests compare them).
BigInteger DecimalValueDirectly(std::string_view digits);
BigInteger DecimalValueByHalves(std::string_view digits);

// Where halving begins to pay (bench/any_size_bench measures both; by the
// instructions counted, the two ways come level at 2,400 digits and halving
// takes 0.95 of the direct way's at 2,800, 0.68 at 8,000).
inline constexpr std::size_t DecimalValueByHalvesDigits = 2'500;

}  // namespace trisym::any_size
