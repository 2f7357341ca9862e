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

// product = x y mod (2^(64 n) - 1) for n = product.size(), a power of two
// or three times one, and x.size(), y.size() <= n: the cyclic convolution alone, its carry out
// of the top added back at the bottom, half the length of the whole
// product's. Any representative of the residue in [0, 2^(64 n) - 1].
void MultiplyLimbsModuloMersenne(std::span<Limb> product, std::span<const Limb> x, std::span<const Limb> y);

// The kernels the passes run on: the portable one everywhere, and on
// x86-64 (GCC or Clang) eight residues a register where the processor has
// AVX-512F, four where it has AVX2, the best there is taken at start. All
// give the same residues; the tests run each.
enum class TransformKernel { Portable = 0, Avx512, Avx2 };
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
// or come level on the portable kernel: on balanced products measured side
// by side, Karatsuba's time over the transform's was 0.76 at 1000 limbs,
// 1.0 at 1200 and 1400 (lengths 6144 and 8192), 1.2 at 1600, 0.88 at 1800
// (length 12288) and 1.04 at 2000, so that a lower threshold gains nowhere
// for sure (the portable kernel as fast now as then: about 1 % more
// instructions, counted by callgrind at 2,000 and 8,000 limbs).
inline constexpr std::size_t TransformLimbs = 2000;

// Where the transform takes over from Karatsuba's halves and Toom's thirds
// with the kernel in use (limb_multiplication.cpp): never below `limbs` in
// the shorter operand, from there on where N log N < factor an bn^0.585
// for N the transform's length (the costs of the two, each up to a
// constant; the length jumps at each 2^k and 3 2^k, so that their ratio
// zigzags with the size). The portable kernel's: TransformLimbs and 0.4,
// equal costs measured there (at 8,000 limbs the transform took 15 % more
// time, at 12,000 20 % less). AVX-512F's: equal costs came at 1.6 to 2.4;
// with 1.6 the transform is taken where it was 1.15 to 1.45 times as quick
// at 600 to 800 limbs, not at 500 or 900 (0.95 to 1.24, 1.0 to 1.15), and
// from 1,000 limbs on (squares alike); at 300 to 500 limbs it was 0.75 to
// 1.1 times as quick. AVX2's (the kernel forced, balanced products, the
// median of three runs): Karatsuba's and Toom's time over the transform's
// was 0.53 to 0.93 at 300 to 1,000 limbs, 0.99 at 1,200, 0.84 at 1,400,
// 1.06 at 1,600, 0.77 at 1,800 (length 12288), 0.96 at 2,000, 1.13 at
// 2,500, then 1.2 to 2.3 from 3,000 to 16,000; equal costs came at 0.7 to
// 1.1, so that with 1500 and 0.95 the transform is taken at 1,535 to
// 1,664 limbs and from 2,038 on (but at 2,401 to 2,489 and 3,201 to 3,299,
// just past a jump of the length), not at 1,800 or 2,000.
struct TransformCrossover {
    std::size_t limbs;
    double factor;
};
TransformCrossover CrossoverOfKernel();

}  // namespace trisym::any_size
