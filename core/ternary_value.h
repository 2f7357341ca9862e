// The value of a ternary text of any size: the digits d_k before the comma
// (position k counted from the units digit) weigh L(2k) = b^k + b^-k for
// k >= 1 and 1 for k = 0, b = phi^2. Summing the weights one by one costs
// one addition of the full size per digit, which grows with the square of
// the digits; above a size measured by bench/any_size_bench the value comes
// by halves instead: A = sum over k >= 1 of d_k b^k is evaluated in Z[phi]
// as A_low + b^h A_high, the powers b^h = F(2h - 1) + F(2h) phi kept from
// one level to the next, and the value is d_0 + Tr(A), Tr(a + c phi) = 2a + c
// (the conjugate of b^k is b^-k). The cost is then O(M(n) log n).
#pragma once

#include <cstddef>
#include <string_view>

#include "core/big_integer.h"

namespace trisym::any_size {

// `digits`: the significant digits before the comma, the top first, each
// "1", "0", "I" or "i". By halves from TernaryByHalvesDigits digits on.
BigInteger TernaryValue(std::string_view digits);

// The two ways, each for every size (their tests compare them).
BigInteger TernaryValueByWeights(std::string_view digits);
BigInteger TernaryValueByHalves(std::string_view digits);

// Where halving begins to pay.
inline constexpr std::size_t TernaryByHalvesDigits = 46;

}  // namespace trisym::any_size
