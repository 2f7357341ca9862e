// Multiplication of limb arrays by a number-theoretic transform: the
// operands cut into pieces of 16 to 30 bits, the pieces' cyclic convolution
// computed exactly modulo the prime p = 2^64 - 2^32 + 1 (whose group of
// units has elements of every order 2^k up to 2^32, and whose products
// reduce with shifts and additions), then the carries propagated. A
// coefficient of the convolution is a sum of at most min(pieces) products
// below 2^(2 bits): the pieces are the largest that keep it below p (16
// bits do for any operand of fewer than 2^29 limbs), so the result is exact
// and the transform as short as the operands allow, of length 2^k or 3 2^k
// (p - 1 has the factor 3: one stage of three, then stages of halves, two
// in each pass, eight residues a register where the processor has
// AVX-512F). Its cost, O(n log n), beats Karatsuba's n^1.58 from several
// hundred limbs on (limb_multiplication.cpp chooses by the costs measured).
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "core/limb_multiplication.h"

namespace trisym::any_size {

// A transform's length (2^k, or 3 2^k for the whole products) and the bits
// of its pieces.
struct Layout {
    std::size_t size;
    unsigned bits;
};

inline constexpr unsigned MinPieceBits = 16;
inline constexpr unsigned MaxPieceBits = 30;
// The cyclic products below take 16-bit pieces: size bits = 64 n.
inline constexpr unsigned MersennePieceBits = 16;

// What a product of xLimbs by yLimbs limbs takes (its tests and the choice
// between Karatsuba and the transform read it).
Layout TransformLayout(std::size_t xLimbs, std::size_t yLimbs);

// product = x y, product.size() == x.size() + y.size(), x and y not empty,
// neither overlapping product, each of fewer than 2^29 limbs. x and y may be
// the same span (a square: one transform fewer).
void MultiplyLimbsByTransform(std::span<Limb> product, std::span<const Limb> x, std::span<const Limb> y);

// product = x y mod (2^(64 n) - 1) for n = product.size(), a power of two,
// and x.size(), y.size() <= n: the cyclic convolution alone, its carry out
// of the top added back at the bottom, half the length of the whole
// product's. Any representative of the residue in [0, 2^(64 n) - 1].
void MultiplyLimbsModuloMersenne(std::span<Limb> product, std::span<const Limb> x, std::span<const Limb> y);

// The kernels the passes run on: the portable one everywhere, and where
// the processor has AVX-512F (x86-64, GCC or Clang, not Windows) eight
// residues a register, the best there is taken at start. Both give the same
// residues; the tests run each.
enum class TransformKernel { Portable = 0, Avx512 };
bool TransformKernelAvailable(TransformKernel kernel);
// The kernel the transforms take from now on (the portable one when `kernel`
// is not available); returns the one before. For tests: not while another
// thread multiplies.
TransformKernel UseTransformKernel(TransformKernel kernel);

// One operand kept with its transforms for the many products by it (a
// divisor, a reciprocal, a power): each product then takes one forward
// transform fewer. Not for use by two threads at once.
class TransformedOperand {
public:
    explicit TransformedOperand(std::span<const Limb> limbs);

    // product = x operand, product.size() == x.size() + Limbs().size().
    void Multiply(std::span<Limb> product, std::span<const Limb> x) const;
    // product = x operand mod (2^(64 n) - 1) as MultiplyLimbsModuloMersenne.
    void MultiplyModuloMersenne(std::span<Limb> product, std::span<const Limb> x) const;

    [[nodiscard]] std::span<const Limb> Limbs() const { return limbs_; }

private:
    const std::vector<std::uint64_t>& TransformAt(Layout layout) const;

    std::vector<Limb> limbs_;
    // By layout, each transform of the pieces times 1 / size (the scale its
    // products leave out).
    mutable std::map<std::pair<std::size_t, unsigned>, std::vector<std::uint64_t>> transforms_;
};

// Below this many limbs in the shorter operand Karatsuba's halves always win
// or come level: on products measured side by side, Karatsuba's time over
// the transform's was 0.75 to 1.1 at 300 to 500 limbs (lengths 1536 to
// 3072), 1.15 to 1.45 at 600 to 800.
inline constexpr std::size_t TransformLimbs = 500;

}  // namespace trisym::any_size
