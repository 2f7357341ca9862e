// The decimal digits of a non-negative integer of any size. BigInteger's
// own conversion divides by 10^19 again and again, at a cost that grows with
// the square of the digits; above a size measured by bench/any_size_bench
// the digits come by halves instead: a remainder tree over the powers
// 10^(w 2^j), each division by Newton's method (newton_division.h), at a
// cost of O(M(n) log n) for M(n) the cost of a multiplication.
#pragma once

#include <cstddef>
#include <string>

#include "core/big_integer.h"

namespace trisym::any_size {

// Appends the digits of `magnitude` >= 0 ("0" for zero, no leading zeros):
// by halves above DecimalByHalvesBits bits, directly below.
void AppendDecimalDigits(const BigInteger& magnitude, std::string& out);

// The two ways, each for every size (their tests compare them).
void AppendDecimalDigitsDirectly(const BigInteger& magnitude, std::string& out);
void AppendDecimalDigitsByHalves(const BigInteger& magnitude, std::string& out);

// Where halving begins to pay.
inline constexpr std::size_t DecimalByHalvesBits = 10'000;

}  // namespace trisym::any_size
