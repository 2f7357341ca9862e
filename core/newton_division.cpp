// Newton's iteration for the reciprocal, and the division it makes quick.
#include "core/newton_division.h"

#include <utility>

#include "core/fast_multiplication.h"

namespace trisym::any_size {

namespace {

// The estimate of a quotient is a few units low or high at most: corrected
// one unit at a time.
constexpr int MaxCorrections = 16;

// Below this size the reciprocal comes from one schoolbook division.
constexpr std::size_t DirectReciprocalBits = 4096;

BigInteger PowerOfTwo(std::size_t exponent) {
    BigInteger power = 1;
    return power << exponent;
}

}  // namespace

BigInteger ApproximateReciprocal(const BigInteger& divisor, std::size_t bits) {
    if (bits <= DirectReciprocalBits) {
        return PowerOfTwo(2 * bits) / divisor;
    }
    // The reciprocal of the top `half` bits, scaled up, is right to about
    // `half` bits; one step of Newton's iteration, r + r (2^(2n) - d r) /
    // 2^(2n), doubles that: its error is about 2^(n + 2 - 2 half) <= 1 unit,
    // and a few more from the truncations.
    const std::size_t half = bits / 2 + 2;
    const std::size_t dropped = bits - half;
    BigInteger reciprocal = ApproximateReciprocal(divisor >> dropped, half) << dropped;
    const BigInteger shortfall = PowerOfTwo(2 * bits) - Multiply(divisor, reciprocal);
    if (shortfall >= 0) {
        reciprocal += Multiply(reciprocal, shortfall) >> (2 * bits);
    } else {
        reciprocal -= Multiply(reciprocal, BigInteger(-shortfall)) >> (2 * bits);
    }
    return reciprocal;
}

NewtonDivisor::NewtonDivisor(BigInteger divisor)
    : divisor_(std::move(divisor)),
      bits_(msb(divisor_) + 1),
      reciprocal_(ApproximateReciprocal(divisor_, bits_)) {}

void NewtonDivisor::Divide(const BigInteger& dividend, BigInteger& quotient, BigInteger& remainder) const {
    // dividend / divisor = dividend r / 2^(2 bits), where only the dividend's
    // top bits count: the estimate is off by a few units, the corrections
    // below take it to the quotient.
    const std::size_t dropped = bits_ - 1;
    quotient = Multiply(BigInteger(dividend >> dropped), reciprocal_) >> (bits_ + 1);
    remainder = dividend - Multiply(quotient, divisor_);
    for (int correction = 0; correction < MaxCorrections && remainder < 0; ++correction) {
        --quotient;
        remainder += divisor_;
    }
    for (int correction = 0; correction < MaxCorrections && remainder >= divisor_; ++correction) {
        ++quotient;
        remainder -= divisor_;
    }
    // Never needed with a reciprocal as close as ApproximateReciprocal's;
    // exact whatever the estimate was.
    if (remainder < 0 || remainder >= divisor_) {
        divide_qr(dividend, divisor_, quotient, remainder);
    }
}

}  // namespace trisym::any_size
