// A number known to be small, found from large terms modulo m = 2^(64 n) - 1:
// a remainder r - q d, whose terms have twice its size, costs a cyclic
// product of half the length of the whole product q d, and the folding of r
// into n limbs (2^(64 n) = 1). The representative of least magnitude is the
// number itself when it lies in (-2^(64 n - 1), 2^(64 n - 1)).
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "core/big_integer.h"
#include "core/fast_multiplication.h"
#include "core/limb_multiplication.h"

namespace trisym::any_size {

class MersenneResidue {
public:
    // Zero modulo 2^(64 n) - 1; n a power of two, or three times one.
    explicit MersenneResidue(std::size_t n);

    // The residue += value or -= value, of either sign.
    void Add(const BigInteger& value);
    void Subtract(const BigInteger& value);
    // The residue -= factor x, by the factor's kept transform where it has
    // one; x and the factor of at most n limbs.
    void SubtractProduct(const FixedFactor& factor, const BigInteger& x);

    // The representative in (-2^(64 n - 1), 2^(64 n - 1)): the number
    // itself when that is where it lies.
    [[nodiscard]] BigInteger LeastMagnitude() const;

private:
    // residue += limbs (folded) when !negative, -= them when negative.
    void AddLimbs(std::span<const Limb> limbs, bool negative);

    std::vector<Limb> residue_;
};

// The smallest n, a power of two or three times one, of at least `limbs`.
std::size_t MersenneLimbsFor(std::size_t limbs);

}  // namespace trisym::any_size
