// Residues modulo 2^(64 n) - 1 on n limbs: sums with the carry out of the
// top going on at the bottom, negation as the complement of every limb
// (m - v for v in [0, m]), products by the cyclic transform.
#include "core/mersenne_residue.h"

#include <algorithm>
#include <stdexcept>

#include "core/transform_multiplication.h"

namespace trisym::any_size {

namespace {

std::span<const Limb> LimbsOf(const BigInteger& value) {
    if (value == 0) {
        return {};
    }
    return {value.backend().limbs(), value.backend().size()};
}

}  // namespace

std::size_t MersenneLimbsFor(std::size_t limbs) {
    std::size_t power = 1;
    while (power < limbs) {
        power *= 2;
    }
    // 3 2^k when it holds them: three quarters of the power of two.
    return power >= 4 && power / 4 * 3 >= limbs ? power / 4 * 3 : power;
}

MersenneResidue::MersenneResidue(std::size_t n) : residue_(n, 0) {
    if (n == 0 || MersenneLimbsFor(n) != n) {
        throw std::invalid_argument("a residue's limbs: a power of two, or three times one");
    }
}

void MersenneResidue::AddLimbs(std::span<const Limb> limbs, bool negative) {
    const std::size_t n = residue_.size();
    for (std::size_t offset = 0; offset < limbs.size(); offset += n) {
        const std::span<const Limb> piece = limbs.subspan(offset, std::min(n, limbs.size() - offset));
        // -piece = m - piece: every limb complemented, those above it too.
        const Limb fill = negative ? ~Limb{0} : 0;
        Limb carry = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const Limb term = (i < piece.size() ? piece[i] : 0) ^ fill;
            const Limb sum = residue_[i] + term;
            const Limb overflow = sum < term ? 1 : 0;
            residue_[i] = sum + carry;
            carry = overflow | (residue_[i] < sum ? 1 : 0);
        }
        // 2^(64 n) = 1: at most once more round, the sum being below 2 m.
        for (std::size_t i = 0; i < n && carry != 0; ++i) {
            residue_[i] += carry;
            carry = residue_[i] < carry ? 1 : 0;
        }
    }
}

void MersenneResidue::Add(const BigInteger& value) { AddLimbs(LimbsOf(value), value < 0); }

void MersenneResidue::Subtract(const BigInteger& value) { AddLimbs(LimbsOf(value), value > 0); }

void MersenneResidue::SubtractProduct(const FixedFactor& factor, const BigInteger& x) {
    const std::span<const Limb> xLimbs = LimbsOf(x);
    const std::span<const Limb> factorLimbs = LimbsOf(factor.Value());
    if (xLimbs.empty() || factorLimbs.empty()) {
        return;
    }
    if (xLimbs.size() > residue_.size() || factorLimbs.size() > residue_.size()) {
        throw std::invalid_argument("a factor longer than the residue");
    }
    std::vector<Limb> product(residue_.size());
    if (const TransformedOperand* transformed = factor.Transformed(); transformed != nullptr) {
        transformed->MultiplyModuloMersenne(product, xLimbs);
    } else {
        MultiplyLimbsModuloMersenne(product, xLimbs, factorLimbs);
    }
    AddLimbs(product, (x < 0) == (factor.Value() < 0));
}

BigInteger MersenneResidue::LeastMagnitude() const {
    const std::size_t n = residue_.size();
    BigInteger value;
    auto& backend = value.backend();
    backend.resize(static_cast<unsigned>(n), static_cast<unsigned>(n));
    std::copy(residue_.begin(), residue_.end(), backend.limbs());
    backend.normalize();
    // At or above 2^(64 n - 1): the number is negative, residue - m.
    if ((residue_[n - 1] >> 63) != 0) {
        BigInteger modulus = 1;
        modulus <<= 64 * n;
        value -= modulus - 1;
    }
    return value;
}

}  // namespace trisym::any_size
