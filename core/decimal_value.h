// The value of a decimal text of any size. BigInteger's own reading
// multiplies the whole value read so far by 10^19 for every 19 digits, at a
// cost that grows with the square of the digits; above a few thousand digits
// the value comes by halves instead: the top digits' value times a power of
// ten plus the bottom digits' value, the powers 10^(19 2^j) = 5^(19 2^j)
// 2^(19 2^j) kept as their powers of five (a third fewer limbs), formed once
// by squaring, each product by fast_multiplication.h and the power of two a
// shift, at a cost of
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

// Where halving begins to pay (bench/any_size_bench measures both).
inline constexpr std::size_t DecimalValueByHalvesDigits = 8'000;

}  // namespace trisym::any_size
