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
__extension__ typedef unsigned __int128 Wide;

constexpr Residue Prime = 0xFFFF'FFFF'0000'0001ULL;
// 2^64 mod p.
constexpr Residue Epsilon = 0xFFFF'FFFFULL;
// 7 generates the units modulo p.
constexpr Residue Generator = 7;

// Every step below is free of branches: their conditions are random on
// random operands, and mispredicted jumps would cost more than the
// arithmetic. Mask(c) is all ones when c holds.
[[gnu::always_inline]] inline Residue Mask(bool condition) { return Residue{0} - static_cast<Residue>(condition); }

[[gnu::always_inline]] inline Residue Add(Residue a, Residue b) {
    Residue sum = 0;
    const bool carry = __builtin_add_overflow(a, b, &sum);
    // With a carry the sum is sum + 2^64, and sum + 2^64 - p = sum + Epsilon.
    return sum - (Prime & Mask(carry | (sum >= Prime)));
}

[[gnu::always_inline]] inline Residue Subtract(Residue a, Residue b) { return a - b + (Prime & Mask(a < b)); }

// a b mod p, for a, b < p: with a b = h 2^64 + l and h = h1 2^32 + h0,
// 2^64 = 2^32 - 1 and 2^96 = -1 modulo p give l - h1 + h0 (2^32 - 1).
[[gnu::always_inline]] inline Residue Multiply(Residue a, Residue b) {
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

// The stages of halves 2 and 1 together, in blocks of four, without their
// products by w^0 = 1: roots[3] = w4 is the one root they take.
void ForwardLastTwoStages(Residue* a, std::size_t size, const Residue* roots) {
    const Residue w4 = roots[3];
    for (std::size_t start = 0; start < size; start += 4) {
        Residue* x = a + start;
        const Residue y0 = Add(x[0], x[2]);
        const Residue y1 = Add(x[1], x[3]);
        const Residue y2 = Subtract(x[0], x[2]);
        const Residue y3 = Multiply(Subtract(x[1], x[3]), w4);
        x[0] = Add(y0, y1);
        x[1] = Subtract(y0, y1);
        x[2] = Add(y2, y3);
        x[3] = Subtract(y2, y3);
    }
}

void BackwardFirstTwoStages(Residue* a, std::size_t size, const Residue* roots) {
    const Residue w4 = roots[3];
    for (std::size_t start = 0; start < size; start += 4) {
        Residue* x = a + start;
        const Residue z0 = Add(x[0], x[1]);
        const Residue z1 = Subtract(x[0], x[1]);
        const Residue z2 = Add(x[2], x[3]);
        const Residue z3 = Multiply(Subtract(x[2], x[3]), w4);
        x[0] = Add(z0, z2);
        x[1] = Add(z1, z3);
        x[2] = Subtract(z0, z2);
        x[3] = Subtract(z1, z3);
    }
}

void Forward(Residue* a, std::size_t size, const Residue* roots) {
    if (size > CachedSize) {
        ForwardStage(a, size, size / 2, roots);
        Forward(a, size / 2, roots);
        Forward(a + size / 2, size / 2, roots);
        return;
    }
    if (size < 4) {
        for (std::size_t half = size / 2; half >= 1; half /= 2) {
            ForwardStage(a, size, half, roots);
        }
        return;
    }
    for (std::size_t half = size / 2; half >= 4; half /= 2) {
        ForwardStage(a, size, half, roots);
    }
    ForwardLastTwoStages(a, size, roots);
}

void Backward(Residue* a, std::size_t size, const Residue* roots) {
    if (size > CachedSize) {
        Backward(a, size / 2, roots);
        Backward(a + size / 2, size / 2, roots);
        BackwardStage(a, size, size / 2, roots);
        return;
    }
    if (size < 4) {
        for (std::size_t half = 1; half < size; half *= 2) {
            BackwardStage(a, size, half, roots);
        }
        return;
    }
    BackwardFirstTwoStages(a, size, roots);
    for (std::size_t half = 4; half < size; half *= 2) {
        BackwardStage(a, size, half, roots);
    }
}

// Whether `size` is 3 2^k (else a power of two).
bool ThreeTimesPowerOfTwo(std::size_t size) { return size % 3 == 0; }

// The transform of any length the layouts take: a power of two as above;
// for 3 m, m = 2^k, one stage of three by decimation in frequency, with w
// of order 3 m and w3 = w^m of order 3 (w3^2 = -1 - w3), block r then
// (sum over s of a[j + s m] w3^(r s)) w^(r j) and each block's transform
// of length m (root w^3) after it.
void Transform(Residue* a, std::size_t size) {
    if (!ThreeTimesPowerOfTwo(size)) {
        Forward(a, size, RootsOf(size, false));
        return;
    }
    const std::size_t m = size / 3;
    const Residue w = Power(Generator, (Prime - 1) / size);
    const Residue w3 = Power(w, m);
    Residue twiddle = 1;
    for (std::size_t j = 0; j < m; ++j) {
        const Residue a0 = a[j];
        const Residue a1 = a[j + m];
        const Residue a2 = a[j + 2 * m];
        a[j] = Add(Add(a0, a1), a2);
        a[j + m] = Multiply(Add(Subtract(a0, a2), Multiply(w3, Subtract(a1, a2))), twiddle);
        a[j + 2 * m] = Multiply(Add(Subtract(a0, a1), Multiply(w3, Subtract(a2, a1))), Multiply(twiddle, twiddle));
        twiddle = Multiply(twiddle, w);
    }
    const Residue* roots = RootsOf(m, false);
    for (std::size_t r = 0; r < 3; ++r) {
        Forward(a + r * m, m, roots);
    }
}

// The inverse of Transform without its scale 1 / size: each block back,
// then block r times w^(-r j) and the stage of three with w3^-1.
void InverseTransform(Residue* a, std::size_t size) {
    if (!ThreeTimesPowerOfTwo(size)) {
        Backward(a, size, RootsOf(size, true));
        return;
    }
    const std::size_t m = size / 3;
    const Residue* roots = RootsOf(m, true);
    for (std::size_t r = 0; r < 3; ++r) {
        Backward(a + r * m, m, roots);
    }
    const Residue w = Power(Power(Generator, (Prime - 1) / size), Prime - 2);
    const Residue w3 = Power(w, m);
    Residue twiddle = 1;
    for (std::size_t j = 0; j < m; ++j) {
        const Residue u0 = a[j];
        const Residue u1 = Multiply(a[j + m], twiddle);
        const Residue u2 = Multiply(a[j + 2 * m], Multiply(twiddle, twiddle));
        a[j] = Add(Add(u0, u1), u2);
        a[j + m] = Add(Subtract(u0, u2), Multiply(w3, Subtract(u1, u2)));
        a[j + 2 * m] = Add(Subtract(u0, u1), Multiply(w3, Subtract(u2, u1)));
        twiddle = Multiply(twiddle, w);
    }
}

// The `bits`-bit pieces of x, the lowest first, padded with zeros to `size`.
std::vector<Residue> PiecesOf(std::span<const Limb> x, std::size_t size, unsigned bits) {
    std::vector<Residue> pieces(size, 0);
    const Residue mask = (Residue{1} << bits) - 1;
    const std::size_t count = (64 * x.size() + bits - 1) / bits;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t position = i * bits;
        const std::size_t limb = position / 64;
        const auto offset = static_cast<unsigned>(position % 64);
        Limb piece = x[limb] >> offset;
        if (offset + bits > 64 && limb + 1 < x.size()) {
            piece |= x[limb + 1] << (64 - offset);  // offset > 32 here
        }
        pieces[i] = piece & mask;
    }
    return pieces;
}

// The forward transform of x's pieces, of length `size`.
std::vector<Residue> TransformOf(std::span<const Limb> x, std::size_t size, unsigned bits) {
    std::vector<Residue> a = PiecesOf(x, size, bits);
    Transform(a.data(), size);
    return a;
}

// The cyclic convolution of length a.size() whose transforms are a (taken
// over) and b, scaled by 1 / size: exact coefficients, each a sum of
// products of pieces below p (LayoutFor's bound).
std::vector<Residue> Convolution(std::vector<Residue> a, const std::vector<Residue>& b) {
    const std::size_t size = a.size();
    // The scale 1 / size rides on the pointwise products.
    const Residue scale = Power(size, Prime - 2);
    for (std::size_t i = 0; i < size; ++i) {
        a[i] = Multiply(Multiply(a[i], b[i]), scale);
    }
    InverseTransform(a.data(), size);
    return a;
}

std::vector<Residue> Convolution(std::span<const Limb> x, std::span<const Limb> y, std::size_t size,
                                 unsigned bits) {
    std::vector<Residue> a = TransformOf(x, size, bits);
    if (x.data() == y.data() && x.size() == y.size()) {
        const std::vector<Residue> copy = a;
        return Convolution(std::move(a), copy);
    }
    return Convolution(std::move(a), TransformOf(y, size, bits));
}

// The coefficients of `bits`-bit pieces carried into product's limbs; returns
// the carry out of the top limb. A coefficient is below p < 2^64, the carry
// after each shift below 2^(65 - bits): their sum needs the wide type. The
// coefficients beyond product's limbs are zero (the product fits), and for
// size bits = 64 product.size() they end exactly at its top.
Wide Carried(const std::vector<Residue>& coefficients, std::span<Limb> product, unsigned bits) {
    const Residue mask = (Residue{1} << bits) - 1;
    Wide carry = 0;
    Wide held = 0;  // carried bits not yet written, below 2^heldBits
    unsigned heldBits = 0;
    std::size_t limb = 0;
    for (std::size_t i = 0; limb < product.size(); ++i) {
        carry += i < coefficients.size() ? coefficients[i] : 0;
        held |= static_cast<Wide>(static_cast<Residue>(carry) & mask) << heldBits;
        carry >>= bits;
        heldBits += bits;
        if (heldBits >= 64) {
            product[limb++] = static_cast<Limb>(held);
            held >>= 64;
            heldBits -= 64;
        }
    }
    return carry;
}

// The transform's length and piece size for a product of x by y: the
// shortest length whose cyclic convolution holds all the coefficients
// (no wrap), with pieces small enough that a coefficient, a sum of at most
// min(pieces) products below 2^(2 bits), stays below p, so that it is exact.
Layout LayoutFor(std::size_t xLimbs, std::size_t yLimbs) {
    Layout best{0, MinPieceBits};
    for (unsigned bits = MinPieceBits; bits <= MaxPieceBits; ++bits) {
        const std::size_t xPieces = (64 * xLimbs + bits - 1) / bits;
        const std::size_t yPieces = (64 * yLimbs + bits - 1) / bits;
        const Wide largest = (Wide{1} << bits) - 1;
        if (static_cast<Wide>(std::min(xPieces, yPieces)) * largest * largest >= Prime) {
            break;  // and for every larger piece
        }
        std::size_t size = 1;
        while (size < xPieces + yPieces - 1) {
            size *= 2;
        }
        // 3 2^k when it holds them: three quarters of the power of two.
        if (size >= 4 && size / 4 * 3 >= xPieces + yPieces - 1) {
            size = size / 4 * 3;
        }
        if (best.size == 0 || size < best.size) {
            best = {size, bits};
        }
    }
    return best;
}

// 2^(64 n) = 1 for n = product.size(): the carry out of the top goes on at
// the bottom, until none is left (twice at most).
void CarriedAround(const std::vector<Residue>& coefficients, std::span<Limb> product) {
    auto carry = static_cast<std::uint64_t>(Carried(coefficients, product, MersennePieceBits));
    while (carry != 0) {
        for (std::size_t i = 0; i < product.size() && carry != 0; ++i) {
            product[i] += carry;
            carry = product[i] < carry ? 1 : 0;
        }
    }
}

}  // namespace

Layout TransformLayout(std::size_t xLimbs, std::size_t yLimbs) { return LayoutFor(xLimbs, yLimbs); }

void MultiplyLimbsByTransform(std::span<Limb> product, std::span<const Limb> x, std::span<const Limb> y) {
    const Layout layout = LayoutFor(x.size(), y.size());
    Carried(Convolution(x, y, layout.size, layout.bits), product, layout.bits);
}

void MultiplyLimbsModuloMersenne(std::span<Limb> product, std::span<const Limb> x, std::span<const Limb> y) {
    CarriedAround(Convolution(x, y, product.size() * (64 / MersennePieceBits), MersennePieceBits), product);
}

TransformedOperand::TransformedOperand(std::span<const Limb> limbs) : limbs_(limbs.begin(), limbs.end()) {}

const std::vector<std::uint64_t>& TransformedOperand::TransformAt(Layout layout) const {
    const std::pair key(layout.size, layout.bits);
    auto found = transforms_.find(key);
    if (found == transforms_.end()) {
        found = transforms_.emplace(key, TransformOf(limbs_, layout.size, layout.bits)).first;
    }
    return found->second;
}

void TransformedOperand::Multiply(std::span<Limb> product, std::span<const Limb> x) const {
    const Layout layout = LayoutFor(x.size(), limbs_.size());
    Carried(Convolution(TransformOf(x, layout.size, layout.bits), TransformAt(layout)), product, layout.bits);
}

void TransformedOperand::MultiplyModuloMersenne(std::span<Limb> product, std::span<const Limb> x) const {
    const Layout layout{product.size() * (64 / MersennePieceBits), MersennePieceBits};
    CarriedAround(Convolution(TransformOf(x, layout.size, layout.bits), TransformAt(layout)), product);
}

}  // namespace trisym::any_size
