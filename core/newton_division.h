// Division of integers of any size by one divisor many times, at the cost of
// two multiplications each: BigInteger (Boost's cpp_int) divides by
// schoolbook, in time that grows with the product of the two sizes, but
// multiplies by Karatsuba's method. The divisor's reciprocal is found once by
// Newton's iteration, doubling its precision at each step, and a quotient is
// then read off the product of the dividend's top half with it.
#pragma once

#include <cstddef>

#include "core/big_integer.h"
#include "core/fast_multiplication.h"

namespace trisym::any_size {

class NewtonDivisor {
public:
    // `divisor` > 0.
    explicit NewtonDivisor(BigInteger divisor);

    // quotient = floor(dividend / divisor), remainder = the rest, for
    // 0 <= dividend < divisor^2.
    void Divide(const BigInteger& dividend, BigInteger& quotient, BigInteger& remainder) const;

    [[nodiscard]] const BigInteger& Divisor() const { return divisor_.Value(); }

private:
    FixedFactor divisor_;
    std::size_t bits_ = 0;    // of the divisor: 2^(bits - 1) <= divisor < 2^bits
    FixedFactor reciprocal_;  // about 2^(2 bits) / divisor, a few units off at most
};

// About 2^(2 bits) / divisor for a divisor of `bits` bits, a few units off at
// most: what NewtonDivisor keeps (and its tests check).
BigInteger ApproximateReciprocal(const BigInteger& divisor, std::size_t bits);

}  // namespace trisym::any_size
