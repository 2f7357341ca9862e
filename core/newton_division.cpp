// Newton's iteration for the reciprocal, and the division it makes quick.
#include "core/newton_division.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "core/fast_multiplication.h"
#include "core/limb_multiplication.h"
#include "core/mersenne_residue.h"
#include "core/transform_multiplication.h"

namespace trisym::any_size {

namespace {

// The estimate of a quotient is a few units low or high at most: corrected
// one unit at a time.
constexpr int MaxCorrections = 16;

// Below this size the reciprocal comes from one schoolbook division.
constexpr std::size_t DirectReciprocalBits = 4096;

// From this divisor size on, the remainder comes modulo 2^(64 n) - 1.
constexpr std::size_t WrappedRemainderBits = 64 * TransformLimbs;

// dividend - quotient divisor, known to lie in (-2^(64 n - 1), 2^(64 n - 1)),
// from residues modulo 2^(64 n) - 1 alone (n a power of two): the product
// by a cyclic transform of half the length of the whole product's.
BigInteger WrappedRemainder(const BigInteger& dividend, const BigInteger& quotient, const FixedFactor& divisor,
                            std::size_t n) {
    MersenneResidue residue(n);
    residue.Add(dividend);
    residue.SubtractProduct(divisor, quotient);
    return residue.LeastMagnitude();
}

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
    // r = top 2^dropped, its low bits zero: the products take top alone.
    const BigInteger top = ApproximateReciprocal(divisor >> dropped, half);
    const BigInteger shortfall = PowerOfTwo(2 * bits) - (Multiply(divisor, top) << dropped);
    BigInteger reciprocal = top << dropped;
    if (shortfall >= 0) {
        reciprocal += Multiply(top, shortfall) >> (2 * bits - dropped);
    } else {
        reciprocal -= Multiply(top, BigInteger(-shortfall)) >> (2 * bits - dropped);
    }
    return reciprocal;
}

NewtonDivisor::NewtonDivisor(BigInteger divisor)
    : divisor_(std::move(divisor)),
      bits_(msb(divisor_.Value()) + 1),
      reciprocal_(ApproximateReciprocal(divisor_.Value(), bits_)) {}

void NewtonDivisor::Divide(const BigInteger& dividend, BigInteger& quotient, BigInteger& remainder) const {
    // dividend / divisor = dividend r / 2^(2 bits), where only the dividend's
    // top bits count: the estimate is off by a few units, the corrections
    // below take it to the quotient.
    const std::size_t dropped = bits_ - 1;
    quotient = reciprocal_.Times(BigInteger(dividend >> dropped)) >> (bits_ + 1);
    // The estimate is a few units off at most (ApproximateReciprocal's
    // error and the two truncations', see its tests), so the remainder
    // lies within a few divisors of zero: below 2^(bits + 64) in magnitude,
    // and 64 n >= bits + 128 leaves room for an error of 2^63 units.
    if constexpr (std::is_same_v<boost::multiprecision::limb_type, Limb>) {
        if (bits_ >= WrappedRemainderBits && dividend >= 0 && quotient >= 0) {
            std::size_t n = 1;
            while (64 * n < bits_ + 128) {
                n *= 2;
            }
            remainder = WrappedRemainder(dividend, quotient, divisor_, n);
        } else {
            remainder = dividend - divisor_.Times(quotient);
        }
    } else {
        remainder = dividend - divisor_.Times(quotient);
    }
    const BigInteger& divisor = divisor_.Value();
    for (int correction = 0; correction < MaxCorrections && remainder < 0; ++correction) {
        --quotient;
        remainder += divisor;
    }
    for (int correction = 0; correction < MaxCorrections && remainder >= divisor; ++correction) {
        ++quotient;
        remainder -= divisor;
    }
    // Never needed with a reciprocal as close as ApproximateReciprocal's;
    // exact whatever the estimate was.
    if (remainder < 0 || remainder >= divisor) {
        divide_qr(dividend, divisor, quotient, remainder);
    }
}

}  // namespace trisym::any_size
