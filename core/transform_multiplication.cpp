// The transform modulo p = 2^64 - 2^32 + 1: forward by decimation in
// frequency (natural order in, bit-reversed out), the pointwise product, and
// back by decimation in time (bit-reversed in, natural out), so that no
// permutation is ever made.
#include "core/transform_multiplication.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace trisym::any_size {

namespace {

using Residue = std::uint64_t;

constexpr Residue Prime = 0xFFFF'FFFF'0000'0001ULL;
// 2^64 mod p.
constexpr Residue Epsilon = 0xFFFF'FFFFULL;
// 7 generates the units modulo p.
constexpr Residue Generator = 7;

constexpr unsigned PieceBits = 16;
constexpr unsigned PiecesPerLimb = 64 / PieceBits;

// Every step below is free of branches: their conditions are random on
// random operands, and mispredicted jumps would cost more than the
// arithmetic. Mask(c) is all ones when c holds.
Residue Mask(bool condition) { return Residue{0} - static_cast<Residue>(condition); }

Residue Add(Residue a, Residue b) {
    Residue sum = 0;
    const bool carry = __builtin_add_overflow(a, b, &sum);
    // With a carry the sum is sum + 2^64, and sum + 2^64 - p = sum + Epsilon.
    return sum - (Prime & Mask(carry | (sum >= Prime)));
}

Residue Subtract(Residue a, Residue b) { return a - b + (Prime & Mask(a < b)); }

// a b mod p, for a, b < p: with a b = h 2^64 + l and h = h1 2^32 + h0,
// 2^64 = 2^32 - 1 and 2^96 = -1 modulo p give l - h1 + h0 (2^32 - 1).
Residue Multiply(Residue a, Residue b) {
    __extension__ typedef unsigned __int128 Wide;
    const Wide product = static_cast<Wide>(a) * b;
    const auto low = static_cast<Residue>(product);
    const auto high = static_cast<Residue>(product >> 64);
    const Residue highHigh = high >> 32;
    const Residue highLow = high & Epsilon;
    Residue t0 = 0;
    const bool borrow = __builtin_sub_overflow(low, highHigh, &t0);
    t0 -= Epsilon & Mask(borrow);          // t0 + 2^64 - 2^64 mod p
    const Residue t1 = highLow * Epsilon;  // below 2^64
    Residue t2 = 0;
    const bool carry = __builtin_add_overflow(t0, t1, &t2);
    t2 += Epsilon & Mask(carry);  // cannot carry again: t2 < t1 <= 2^64 - 2^33 + 1
    return t2 - (Prime & Mask(t2 >= Prime));
}

Residue Power(Residue base, std::uint64_t exponent) {
    Residue result = 1;
    for (; exponent != 0; exponent >>= 1) {
        if ((exponent & 1) != 0) {
            result = Multiply(result, base);
        }
        base = Multiply(base, base);
    }
    return result;
}

// roots[h + j] = w^j for j < h, w of order 2h, for every h = 2^k < size:
// the same entries serve every size, so one table per thread grows to the
// largest size asked for.
const Residue* RootsOf(std::size_t size, bool inverse) {
    thread_local std::vector<Residue> tables[2];
    std::vector<Residue>& roots = tables[inverse ? 1 : 0];
    if (roots.size() < size) {
        std::size_t half = roots.empty() ? 1 : roots.size();
        roots.resize(std::max<std::size_t>(size, 2));
        for (; half < size; half *= 2) {
            Residue root = Power(Generator, (Prime - 1) / (2 * half));
            if (inverse) {
                root = Power(root, Prime - 2);
            }
            Residue power = 1;
            for (std::size_t j = 0; j < half; ++j) {
                roots[half + j] = power;
                power = Multiply(power, root);
            }
        }
    }
    return roots.data();
}

// Below this size a transform's stages run one after the other over the
// whole array; above it the first stage (the last one back) runs over it
// and each half goes on alone, so that the stages of a half stay in the
// cache.
constexpr std::size_t CachedSize = 1U << 12;

void ForwardStage(Residue* a, std::size_t size, std::size_t half, const Residue* roots) {
    const Residue* root = roots + half;
    for (std::size_t start = 0; start < size; start += 2 * half) {
        Residue* low = a + start;
        Residue* high = low + half;
        for (std::size_t j = 0; j < half; ++j) {
            const Residue u = low[j];
            const Residue v = high[j];
            low[j] = Add(u, v);
            high[j] = Multiply(Subtract(u, v), root[j]);
        }
    }
}

void BackwardStage(Residue* a, std::size_t size, std::size_t half, const Residue* roots) {
    const Residue* root = roots + half;
    for (std::size_t start = 0; start < size; start += 2 * half) {
        Residue* low = a + start;
        Residue* high = low + half;
        for (std::size_t j = 0; j < half; ++j) {
            const Residue u = low[j];
            const Residue v = Multiply(high[j], root[j]);
            low[j] = Add(u, v);
            high[j] = Subtract(u, v);
        }
    }
}

void Forward(Residue* a, std::size_t size, const Residue* roots) {
    if (size > CachedSize) {
        ForwardStage(a, size, size / 2, roots);
        Forward(a, size / 2, roots);
        Forward(a + size / 2, size / 2, roots);
        return;
    }
    for (std::size_t half = size / 2; half >= 1; half /= 2) {
        ForwardStage(a, size, half, roots);
    }
}

void Backward(Residue* a, std::size_t size, const Residue* roots) {
    if (size > CachedSize) {
        Backward(a, size / 2, roots);
        Backward(a + size / 2, size / 2, roots);
        BackwardStage(a, size, size / 2, roots);
        return;
    }
    for (std::size_t half = 1; half < size; half *= 2) {
        BackwardStage(a, size, half, roots);
    }
}

// The 16-bit pieces of x, the lowest first, padded with zeros to `size`.
std::vector<Residue> PiecesOf(std::span<const Limb> x, std::size_t size) {
    std::vector<Residue> pieces(size, 0);
    for (std::size_t i = 0; i < x.size(); ++i) {
        for (unsigned k = 0; k < PiecesPerLimb; ++k) {
            pieces[i * PiecesPerLimb + k] = (x[i] >> (k * PieceBits)) & 0xFFFFU;
        }
    }
    return pieces;
}

// The forward transform of x's pieces, of length `size`.
std::vector<Residue> TransformOf(std::span<const Limb> x, std::size_t size) {
    std::vector<Residue> a = PiecesOf(x, size);
    Forward(a.data(), size, RootsOf(size, false));
    return a;
}

// The cyclic convolution of length a.size() whose transforms are a (taken
// over) and b, scaled by 1 / size: exact coefficients, each a sum of at most
// size products of 16-bit pieces, below p.
std::vector<Residue> Convolution(std::vector<Residue> a, const std::vector<Residue>& b) {
    const std::size_t size = a.size();
    // The scale 1 / size rides on the pointwise products.
    const Residue scale = Power(size, Prime - 2);
    for (std::size_t i = 0; i < size; ++i) {
        a[i] = Multiply(Multiply(a[i], b[i]), scale);
    }
    Backward(a.data(), size, RootsOf(size, true));
    return a;
}

std::vector<Residue> Convolution(std::span<const Limb> x, std::span<const Limb> y, std::size_t size) {
    std::vector<Residue> a = TransformOf(x, size);
    if (x.data() == y.data() && x.size() == y.size()) {
        const std::vector<Residue> copy = a;
        return Convolution(std::move(a), copy);
    }
    return Convolution(std::move(a), TransformOf(y, size));
}

// The coefficients' carries into product's limbs, 4 pieces to a limb;
// returns the carry out of the top (below 2^48: a coefficient is below 2^63,
// the carry after each shift below 2^48, their sum below 2^64).
std::uint64_t Carried(const std::vector<Residue>& coefficients, std::span<Limb> product) {
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < product.size(); ++i) {
        Limb limb = 0;
        for (unsigned k = 0; k < PiecesPerLimb; ++k) {
            carry += coefficients[i * PiecesPerLimb + k];
            limb |= (carry & 0xFFFFU) << (k * PieceBits);
            carry >>= PieceBits;
        }
        product[i] = limb;
    }
    return carry;
}

// The transform's length for a product of `limbs` limbs.
std::size_t LengthFor(std::size_t limbs) {
    std::size_t size = 1;
    while (size < limbs * PiecesPerLimb) {
        size *= 2;
    }
    return size;
}

// 2^(64 n) = 1 for n = product.size(): the carry out of the top goes on at
// the bottom, until none is left (twice at most).
void CarriedAround(const std::vector<Residue>& coefficients, std::span<Limb> product) {
    std::uint64_t carry = Carried(coefficients, product);
    while (carry != 0) {
        for (std::size_t i = 0; i < product.size() && carry != 0; ++i) {
            product[i] += carry;
            carry = product[i] < carry ? 1 : 0;
        }
    }
}

}  // namespace

void MultiplyLimbsByTransform(std::span<Limb> product, std::span<const Limb> x, std::span<const Limb> y) {
    Carried(Convolution(x, y, LengthFor(product.size())), product);
}

void MultiplyLimbsModuloMersenne(std::span<Limb> product, std::span<const Limb> x, std::span<const Limb> y) {
    CarriedAround(Convolution(x, y, product.size() * PiecesPerLimb), product);
}

TransformedOperand::TransformedOperand(std::span<const Limb> limbs) : limbs_(limbs.begin(), limbs.end()) {}

const std::vector<std::uint64_t>& TransformedOperand::TransformAt(std::size_t size) const {
    auto found = transforms_.find(size);
    if (found == transforms_.end()) {
        found = transforms_.emplace(size, TransformOf(limbs_, size)).first;
    }
    return found->second;
}

void TransformedOperand::Multiply(std::span<Limb> product, std::span<const Limb> x) const {
    const std::size_t size = LengthFor(product.size());
    Carried(Convolution(TransformOf(x, size), TransformAt(size)), product);
}

void TransformedOperand::MultiplyModuloMersenne(std::span<Limb> product, std::span<const Limb> x) const {
    const std::size_t size = product.size() * PiecesPerLimb;
    CarriedAround(Convolution(TransformOf(x, size), TransformAt(size)), product);
}

}  // namespace trisym::any_size
