// The transform modulo p = 2^64 - 2^32 + 1: forward by decimation in
// frequency (natural order in, bit-reversed out), the pointwise product, and
// back by decimation in time (bit-reversed in, natural out), so that no
// permutation is ever made. Two stages go in each pass over the array (four
// points, three twiddles from a table), the long transforms by quarters that
// stay in the cache, every residue kept below p; the scale 1/size of the
// inverse rides on one operand's pieces. Each pass twice: on residues one at
// a time, and by lanes (transform_lanes.inc, written once for AVX-512F's
// eight residues a register and AVX2's four, the passes of q below a
// register's worth on blocks gathered into registers), the same residues.
#include "core/transform_multiplication.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <utility>
#include <vector>

// The lanes of AVX-512F: GCC and Clang on x86-64; for Windows, whose
// compiler keeps no 64-byte stack alignment, where vector spills are
// unaligned moves (core/CMakeLists.txt).
#if (defined(__GNUC__) || defined(__clang__)) && defined(__x86_64__) && \
    (!defined(_WIN32) || defined(TRISYM_UNALIGNED_VECTOR_MOVES))
#define TRISYM_AVX512_TRANSFORM 1
// GCC 12 takes the undefined registers its shifts and products start from
// for uninitialised (its bug 105593): not so within this header.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"
#endif
#include <immintrin.h>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
#else
#define TRISYM_AVX512_TRANSFORM 0
#endif
// AVX2's lanes go with AVX-512F's (the same compilers and systems).
#define TRISYM_LANES_TRANSFORM TRISYM_AVX512_TRANSFORM
#if TRISYM_LANES_TRANSFORM
// The functions from TRISYM_LANES_TARGET(set) to TRISYM_LANES_TARGET_END
// compiled for that instruction set (each defined for one).
#define TRISYM_PRAGMA(text) _Pragma(#text)
#if defined(__clang__)
#define TRISYM_LANES_TARGET(set) \
    TRISYM_PRAGMA(clang attribute push(__attribute__((target(set))), apply_to = function))
#define TRISYM_LANES_TARGET_END TRISYM_PRAGMA(clang attribute pop)
#else
#define TRISYM_LANES_TARGET(set) TRISYM_PRAGMA(GCC push_options) TRISYM_PRAGMA(GCC target(set))
#define TRISYM_LANES_TARGET_END TRISYM_PRAGMA(GCC pop_options)
#endif
#endif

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

[[gnu::always_inline]] inline Residue Subtract(Residue a, Residue b) { return a - b + (Prime & Mask(a < b)); }

// a + b = a - (p - b): for a, b < p, p - b is in (0, p] and the difference
// is below p after its correction, fewer steps than a carry and a compare.
[[gnu::always_inline]] inline Residue Add(Residue a, Residue b) { return Subtract(a, Prime - b); }

// a + b modulo p for a, b < p, not always below p: for a first factor of
// Multiply, which takes any. With a carry out, the sum less 2^64 is below
// 2p - 2^64 = 2^64 - 2^33 + 2, so that adding 2^64 mod p to it cannot carry.
[[gnu::always_inline]] inline Residue AddForProduct(Residue a, Residue b) {
    Residue sum = 0;
    const bool carry = __builtin_add_overflow(a, b, &sum);
    return sum + (Epsilon & Mask(carry));
}

// h 2^64 + l mod p, below p, for any h, l < 2^64: with h = h1 2^32 + h0,
// 2^64 = 2^32 - 1 and 2^96 = -1 modulo p give l - h1 + h0 (2^32 - 1).
[[gnu::always_inline]] inline Residue Reduced(Residue low, Residue high) {
    const Residue highHigh = high >> 32;
    const Residue highLow = high & Epsilon;
    Residue t0 = 0;
    const bool borrow = __builtin_sub_overflow(low, highHigh, &t0);
    t0 -= Epsilon & Mask(borrow);          // t0 + 2^64 - 2^64 mod p
    const Residue t1 = highLow * Epsilon;  // below 2^64
    Residue t2 = 0;
    const bool carry = __builtin_add_overflow(t0, t1, &t2);
    t2 += Epsilon & Mask(carry);  // cannot carry again: t2 < t1 <= 2^64 - 2^33 + 1
    Residue reduced = 0;
    return __builtin_add_overflow(t2, Epsilon, &reduced) ? reduced : t2;
}

// a b mod p, below p, for any a, b < 2^64.
[[gnu::always_inline]] inline Residue Multiply(Residue a, Residue b) {
    const Wide product = static_cast<Wide>(a) * b;
    return Reduced(static_cast<Residue>(product), static_cast<Residue>(product >> 64));
}

// 2^48 has order 4 modulo p (2^96 = -1): the root w4 of every pass (as
// 7^((p - 1) / 4) is, whose powers the tables hold; the inverse's is -2^48). A
// product by it is shifts and a reduction, for any a < 2^64.
[[gnu::always_inline]] inline Residue TimesFourthRoot(Residue a) { return Reduced(a << 48, a >> 16); }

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

#if TRISYM_LANES_TRANSFORM
// Eight residues a register: AVX-512F's masks from its comparisons, and its
// masked additions.
TRISYM_LANES_TARGET("avx512f")
namespace avx512 {

using Register = __m512i;
using Mask = __mmask8;

[[gnu::always_inline]] inline Register HalvesProduct(Register a, Register b) { return _mm512_mul_epu32(a, b); }
[[gnu::always_inline]] inline Register WithHighHalves(Register low, Register high) {
    return _mm512_mask_blend_epi32(0xAAAA, low, high);
}
[[gnu::always_inline]] inline Mask Above(Register a, Register b) { return _mm512_cmpgt_epu64_mask(a, b); }
[[gnu::always_inline]] inline Register PlusWhere(Register a, Mask where, Register b) {
    return _mm512_mask_add_epi64(a, where, a, b);
}
[[gnu::always_inline]] inline Register MinusWhere(Register a, Mask where, Register b) {
    return _mm512_mask_sub_epi64(a, where, a, b);
}
[[gnu::always_inline]] inline Register UnpackLow(Register a, Register b) { return _mm512_unpacklo_epi64(a, b); }
[[gnu::always_inline]] inline Register UnpackHigh(Register a, Register b) { return _mm512_unpackhi_epi64(a, b); }
// The low halves of a and b side by side, and their high halves.
[[gnu::always_inline]] inline Register LowHalves(Register a, Register b) {
    return _mm512_shuffle_i64x2(a, b, 0x44);
}
[[gnu::always_inline]] inline Register HighHalves(Register a, Register b) {
    return _mm512_shuffle_i64x2(a, b, 0xEE);
}

#include "core/transform_lanes.inc"

// The passes of q = 2 and 1 on 32 residues, 4 or 8 blocks of 4q (that of
// q = 4 by halves, transform_lanes.inc's). Blocks of 8, one a register:
// the 4 x 4 transpose of 128-bit parts (its own inverse).
[[gnu::always_inline]] inline Four Gathered(Four r, Quarters<2> /*q*/) {
    const Register u0 = _mm512_shuffle_i64x2(r.a0, r.a1, 0x88);
    const Register u1 = _mm512_shuffle_i64x2(r.a0, r.a1, 0xDD);
    const Register u2 = _mm512_shuffle_i64x2(r.a2, r.a3, 0x88);
    const Register u3 = _mm512_shuffle_i64x2(r.a2, r.a3, 0xDD);
    return {_mm512_shuffle_i64x2(u0, u2, 0x88), _mm512_shuffle_i64x2(u1, u3, 0x88),
            _mm512_shuffle_i64x2(u0, u2, 0xDD), _mm512_shuffle_i64x2(u1, u3, 0xDD)};
}

[[gnu::always_inline]] inline Four Scattered(Four b, Quarters<2> q) { return Gathered(b, q); }

// Blocks of 4, two a register: entries 0 and 1, 2 and 3 of four blocks
// side by side, then the 256-bit halves.
[[gnu::always_inline]] inline Four Gathered(Four r, Quarters<1> /*q*/) {
    const Register even = _mm512_set_epi64(13, 9, 5, 1, 12, 8, 4, 0);
    const Register odd = _mm512_set_epi64(15, 11, 7, 3, 14, 10, 6, 2);
    const Register e01 = _mm512_permutex2var_epi64(r.a0, even, r.a1);
    const Register o01 = _mm512_permutex2var_epi64(r.a0, odd, r.a1);
    const Register e23 = _mm512_permutex2var_epi64(r.a2, even, r.a3);
    const Register o23 = _mm512_permutex2var_epi64(r.a2, odd, r.a3);
    return {LowHalves(e01, e23), HighHalves(e01, e23), LowHalves(o01, o23), HighHalves(o01, o23)};
}

[[gnu::always_inline]] inline Four Scattered(Four b, Quarters<1> /*q*/) {
    const Register even = _mm512_set_epi64(13, 9, 5, 1, 12, 8, 4, 0);
    const Register odd = _mm512_set_epi64(15, 11, 7, 3, 14, 10, 6, 2);
    const Register e = LowHalves(b.a0, b.a1);
    const Register eHigh = HighHalves(b.a0, b.a1);
    const Register o = LowHalves(b.a2, b.a3);
    const Register oHigh = HighHalves(b.a2, b.a3);
    return {_mm512_permutex2var_epi64(e, even, o), _mm512_permutex2var_epi64(e, odd, o),
            _mm512_permutex2var_epi64(eHigh, even, oHigh), _mm512_permutex2var_epi64(eHigh, odd, oHigh)};
}

// The twiddles of j < q, repeated across the lanes.
[[gnu::always_inline]] inline Register Repeated(const Residue* twiddles, Quarters<4> /*q*/) {
    return _mm512_broadcast_i64x4(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(twiddles)));
}

[[gnu::always_inline]] inline Register Repeated(const Residue* twiddles, Quarters<2> /*q*/) {
    return _mm512_broadcast_i32x4(_mm_loadu_si128(reinterpret_cast<const __m128i*>(twiddles)));
}

}  // namespace avx512
TRISYM_LANES_TARGET_END

// Four residues a register: AVX2 compares signed 64-bit lanes only, so
// that an unsigned comparison flips the sign bits first, and its masks are
// registers of all ones or zeros, the corrections added or subtracted
// through them.
TRISYM_LANES_TARGET("avx2")
namespace avx2 {

using Register = __m256i;
using Mask = __m256i;

[[gnu::always_inline]] inline Register HalvesProduct(Register a, Register b) { return _mm256_mul_epu32(a, b); }
[[gnu::always_inline]] inline Register WithHighHalves(Register low, Register high) {
    return _mm256_blend_epi32(low, high, 0xAA);
}
[[gnu::always_inline]] inline Mask Above(Register a, Register b) {
    const Register sign = _mm256_set1_epi64x(std::numeric_limits<long long>::min());
    return _mm256_cmpgt_epi64(_mm256_xor_si256(a, sign), _mm256_xor_si256(b, sign));
}
[[gnu::always_inline]] inline Register PlusWhere(Register a, Mask where, Register b) {
    return _mm256_add_epi64(a, _mm256_and_si256(where, b));
}
[[gnu::always_inline]] inline Register MinusWhere(Register a, Mask where, Register b) {
    return _mm256_sub_epi64(a, _mm256_and_si256(where, b));
}
[[gnu::always_inline]] inline Register UnpackLow(Register a, Register b) { return _mm256_unpacklo_epi64(a, b); }
[[gnu::always_inline]] inline Register UnpackHigh(Register a, Register b) { return _mm256_unpackhi_epi64(a, b); }
// The low halves of a and b side by side, and their high halves.
[[gnu::always_inline]] inline Register LowHalves(Register a, Register b) {
    return _mm256_permute2x128_si256(a, b, 0x20);
}
[[gnu::always_inline]] inline Register HighHalves(Register a, Register b) {
    return _mm256_permute2x128_si256(a, b, 0x31);
}

#include "core/transform_lanes.inc"

// The pass of q = 1 on 16 residues, 4 blocks of 4, one a register (that of
// q = 2 by halves, transform_lanes.inc's): the 4 x 4 transpose (its own
// inverse).
[[gnu::always_inline]] inline Four Gathered(Four r, Quarters<1> /*q*/) {
    const Register t0 = UnpackLow(r.a0, r.a1);
    const Register t1 = UnpackHigh(r.a0, r.a1);
    const Register t2 = UnpackLow(r.a2, r.a3);
    const Register t3 = UnpackHigh(r.a2, r.a3);
    return {LowHalves(t0, t2), LowHalves(t1, t3), HighHalves(t0, t2), HighHalves(t1, t3)};
}

[[gnu::always_inline]] inline Four Scattered(Four b, Quarters<1> q) { return Gathered(b, q); }

[[gnu::always_inline]] inline Register Repeated(const Residue* twiddles, Quarters<2> /*q*/) {
    return _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(twiddles)));
}

}  // namespace avx2
TRISYM_LANES_TARGET_END

bool HasAvx512() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f") != 0;
}

bool HasAvx2() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}
#endif

TransformKernel BestKernel() {
#if TRISYM_LANES_TRANSFORM
    if (HasAvx512()) {
        return TransformKernel::Avx512;
    }
    if (HasAvx2()) {
        return TransformKernel::Avx2;
    }
#endif
    return TransformKernel::Portable;
}

// Zero, the portable kernel, for any product made before this file's
// initialisation.
std::atomic<TransformKernel> chosenKernel{BestKernel()};

// `step` (a call of one of the entries by lanes, on the tag it is given)
// on the lanes of the kernel in use; returns where the residues take over:
// what `step` returns, 0 on the portable kernel.
template <typename Step>
std::size_t ByLanes([[maybe_unused]] Step step) {
#if TRISYM_LANES_TRANSFORM
    switch (chosenKernel.load(std::memory_order_relaxed)) {
        case TransformKernel::Avx512:
            return step(avx512::Tag{});
        case TransformKernel::Avx2:
            return step(avx2::Tag{});
        case TransformKernel::Portable:
            break;
    }
#endif
    return 0;
}

// The twiddles of the passes of four on blocks of 4q (q = 2^k), W of order
// 4q: W^j, W^(2 j) and W^(3 j) for j < q as three runs of q at 3q, the
// order a pass reads them (a register at a time). The same entries serve every
// size, so one table per thread and direction grows to the largest size
// asked for.
const std::vector<Residue>& TwiddlesOf(std::size_t size, bool inverse) {
    thread_local std::vector<Residue> tables[2];
    std::vector<Residue>& table = tables[inverse ? 1 : 0];
    if (table.size() < 6 * (size / 4)) {
        std::size_t q = table.empty() ? 1 : table.size() / 3;
        table.resize(6 * (size / 4));
        for (; 4 * q <= size; q *= 2) {
            Residue root = Power(Generator, (Prime - 1) / (4 * q));
            if (inverse) {
                root = Power(root, Prime - 2);
            }
            Residue* run = table.data() + 3 * q;
            Residue power = 1;
            for (std::size_t j = 0; j < q; ++j) {
                run[j] = power;
                run[q + j] = Multiply(power, power);
                run[2 * q + j] = Multiply(run[q + j], power);
                power = Multiply(power, root);
            }
        }
    }
    return table;
}

// Below this size a transform's passes run one after the other over the
// whole array; above it the first pass (the last one back) runs over it
// and each quarter goes on alone, so that the passes of a quarter stay in
// the cache.
constexpr std::size_t CachedSize = 1U << 12;

// Two stages of halves 2q and q in one pass over blocks of 4q, with W of
// order 4q and w4 = W^q = 2^48: for j < q, a0..a3 = x[j + r q],
//   x[j]      = (a0 + a2) + (a1 + a3)
//   x[j + q]  = ((a0 + a2) - (a1 + a3)) W^(2 j)
//   x[j + 2q] = ((a0 - a2) + (a1 - a3) w4) W^j
//   x[j + 3q] = ((a0 - a2) - (a1 - a3) w4) W^(3 j),
// the same as the two stages of halves one after the other (W^j, W^(j + q)
// = w4 W^j, then W^(2 j) for both halves): the outputs stay in the order of
// decimation in frequency.
void ForwardPassOfResidues(Residue* a, std::size_t size, std::size_t q, const Residue* twiddles) {
    for (std::size_t start = 0; start < size; start += 4 * q) {
        Residue* x = a + start;
        for (std::size_t j = 0; j < q; ++j) {
            const Residue a0 = x[j];
            const Residue a1 = x[j + q];
            const Residue a2 = x[j + 2 * q];
            const Residue a3 = x[j + 3 * q];
            const Residue t0 = Add(a0, a2);
            const Residue t1 = Add(a1, a3);
            const Residue t2 = Subtract(a0, a2);
            const Residue t3 = TimesFourthRoot(Subtract(a1, a3));
            x[j] = Add(t0, t1);
            x[j + q] = Multiply(Subtract(t0, t1), twiddles[q + j]);
            x[j + 2 * q] = Multiply(AddForProduct(t2, t3), twiddles[j]);
            x[j + 3 * q] = Multiply(Subtract(t2, t3), twiddles[2 * q + j]);
        }
    }
}

// The inverse of a pass: the stages of halves q then 2q by decimation in
// time, with s_r = a_r W^(j, 2 j, 0, 3 j for r = 2, 1, 0, 3) and w4 = W^q
// = -2^48:
//   x[j]      = (s0 + s1) + (s2 + s3)
//   x[j + q]  = (s0 - s1) + (s2 - s3) w4
//   x[j + 2q] = (s0 + s1) - (s2 + s3)
//   x[j + 3q] = (s0 - s1) - (s2 - s3) w4.
void BackwardPassOfResidues(Residue* a, std::size_t size, std::size_t q, const Residue* twiddles) {
    for (std::size_t start = 0; start < size; start += 4 * q) {
        Residue* x = a + start;
        for (std::size_t j = 0; j < q; ++j) {
            const Residue s0 = x[j];
            const Residue s1 = Multiply(x[j + q], twiddles[q + j]);
            const Residue s2 = Multiply(x[j + 2 * q], twiddles[j]);
            const Residue s3 = Multiply(x[j + 3 * q], twiddles[2 * q + j]);
            const Residue t0 = Add(s0, s1);
            const Residue t1 = Subtract(s0, s1);
            const Residue t2 = Add(s2, s3);
            const Residue t3 = TimesFourthRoot(Subtract(s3, s2));
            x[j] = Add(t0, t2);
            x[j + q] = Add(t1, t3);
            x[j + 2 * q] = Subtract(t0, t2);
            x[j + 3 * q] = Subtract(t1, t3);
        }
    }
}

// ForwardPass of q = size / 4 on an array whose upper half is zero (the
// pieces of a balanced product fill at most half the length): a2 = a3 = 0.
void ForwardPassOnLowerHalfOfResidues(Residue* a, std::size_t q, const Residue* twiddles, std::size_t from) {
    for (std::size_t j = from; j < q; ++j) {
        const Residue a0 = a[j];
        const Residue a1 = a[j + q];
        const Residue t3 = TimesFourthRoot(a1);
        a[j] = Add(a0, a1);
        a[j + q] = Multiply(Subtract(a0, a1), twiddles[q + j]);
        a[j + 2 * q] = Multiply(AddForProduct(a0, t3), twiddles[j]);
        a[j + 3 * q] = Multiply(Subtract(a0, t3), twiddles[2 * q + j]);
    }
}

// The pass of q = 1, whose twiddles are all w^0 = 1.
void ForwardLastPassOfResidues(Residue* a, std::size_t size, std::size_t from) {
    for (std::size_t start = from; start < size; start += 4) {
        Residue* x = a + start;
        const Residue t0 = Add(x[0], x[2]);
        const Residue t1 = Add(x[1], x[3]);
        const Residue t2 = Subtract(x[0], x[2]);
        const Residue t3 = TimesFourthRoot(Subtract(x[1], x[3]));
        x[0] = Add(t0, t1);
        x[1] = Subtract(t0, t1);
        x[2] = Add(t2, t3);
        x[3] = Subtract(t2, t3);
    }
}

void BackwardFirstPassOfResidues(Residue* a, std::size_t size, std::size_t from) {
    for (std::size_t start = from; start < size; start += 4) {
        Residue* x = a + start;
        const Residue t0 = Add(x[0], x[1]);
        const Residue t1 = Subtract(x[0], x[1]);
        const Residue t2 = Add(x[2], x[3]);
        const Residue t3 = TimesFourthRoot(Subtract(x[3], x[2]));
        x[0] = Add(t0, t2);
        x[1] = Add(t1, t3);
        x[2] = Subtract(t0, t2);
        x[3] = Subtract(t1, t3);
    }
}

// Each pass by lanes where they fit: q of at least one register's worth,
// or q below it on four registers' worth at a time (the rest by residues).
// Backward: the inverse transform's pass.
template <bool Backward>
void Pass(Residue* a, std::size_t size, std::size_t q, const std::vector<Residue>& table) {
    const Residue* twiddles = table.data() + 3 * q;
    const auto byResidues = Backward ? BackwardPassOfResidues : ForwardPassOfResidues;
    const std::size_t from =
        ByLanes([&](auto lanes) { return PassByLanes<Backward>(lanes, a, size, q, twiddles); });
    byResidues(a + from, size - from, q, twiddles);
}

void ForwardPass(Residue* a, std::size_t size, std::size_t q, const std::vector<Residue>& table) {
    Pass<false>(a, size, q, table);
}

void BackwardPass(Residue* a, std::size_t size, std::size_t q, const std::vector<Residue>& table) {
    Pass<true>(a, size, q, table);
}

void ForwardPassOnLowerHalf(Residue* a, std::size_t q, const std::vector<Residue>& table) {
    const Residue* twiddles = table.data() + 3 * q;
    const std::size_t from =
        ByLanes([&](auto lanes) { return ForwardPassOnLowerHalfByLanes(lanes, a, q, twiddles); });
    ForwardPassOnLowerHalfOfResidues(a, q, twiddles, from);
}

void ForwardLastPass(Residue* a, std::size_t size) {
    const std::size_t from = ByLanes([&](auto lanes) { return EdgePassByLanes<false>(lanes, a, size); });
    ForwardLastPassOfResidues(a, size, from);
}

void BackwardFirstPass(Residue* a, std::size_t size) {
    const std::size_t from = ByLanes([&](auto lanes) { return EdgePassByLanes<true>(lanes, a, size); });
    BackwardFirstPassOfResidues(a, size, from);
}

// The stage of half 1 alone (an odd number of stages), its twiddle 1: the
// same forward and back.
void PairStageOfResidues(Residue* a, std::size_t size, std::size_t from) {
    for (std::size_t start = from; start < size; start += 2) {
        const Residue u = a[start];
        const Residue v = a[start + 1];
        a[start] = Add(u, v);
        a[start + 1] = Subtract(u, v);
    }
}

void PairStage(Residue* a, std::size_t size) {
    const std::size_t from = ByLanes([&](auto lanes) { return PairStageByLanes(lanes, a, size); });
    PairStageOfResidues(a, size, from);
}

// `lowerHalf`: a's upper half is zero (taken from a size of 8 on).
void Forward(Residue* a, std::size_t size, const std::vector<Residue>& table, bool lowerHalf = false) {
    lowerHalf = lowerHalf && size >= 8;
    if (size > CachedSize) {
        if (lowerHalf) {
            ForwardPassOnLowerHalf(a, size / 4, table);
        } else {
            ForwardPass(a, size, size / 4, table);
        }
        for (std::size_t r = 0; r < 4; ++r) {
            Forward(a + r * (size / 4), size / 4, table);
        }
        return;
    }
    std::size_t q = size / 4;
    if (lowerHalf) {
        ForwardPassOnLowerHalf(a, q, table);
        q /= 4;
    }
    for (; q >= 2; q /= 4) {
        ForwardPass(a, size, q, table);
    }
    if (q == 1) {
        ForwardLastPass(a, size);
    } else if (size >= 2) {
        PairStage(a, size);
    }
}

void Backward(Residue* a, std::size_t size, const std::vector<Residue>& table) {
    if (size > CachedSize) {
        for (std::size_t r = 0; r < 4; ++r) {
            Backward(a + r * (size / 4), size / 4, table);
        }
        BackwardPass(a, size, size / 4, table);
        return;
    }
    // Forward's passes in reverse: that of q = 1 first for an even number of
    // stages, the stage of half 1 for an odd one.
    if (size < 2) {
        return;
    }
    std::size_t q = 2;
    if (std::countr_zero(size) % 2 == 0) {
        BackwardFirstPass(a, size);
        q = 4;
    } else {
        PairStage(a, size);
    }
    for (; q <= size / 4; q *= 4) {
        BackwardPass(a, size, q, table);
    }
}

// Whether `size` is 3 2^k (else a power of two).
bool ThreeTimesPowerOfTwo(std::size_t size) { return size % 3 == 0; }

// The twiddles w^j and w^(2 j), j < m, of the stage of three of length
// 3 m, forward (w of order 3 m) or back (w^-1), as two runs of m, and
// w3 = w^m of order 3 or its inverse: kept per length and thread.
struct ThreeStage {
    std::vector<Residue> twiddles;  // w^j, then w^(2 j)
    Residue w3;
};

const ThreeStage& ThreeStageOf(std::size_t size, bool inverse) {
    thread_local std::map<std::size_t, ThreeStage> tables[2];
    ThreeStage& stage = tables[inverse ? 1 : 0][size];
    if (stage.twiddles.empty()) {
        const std::size_t m = size / 3;
        Residue w = Power(Generator, (Prime - 1) / size);
        if (inverse) {
            w = Power(w, Prime - 2);
        }
        stage.w3 = Power(w, m);
        stage.twiddles.resize(2 * m);
        Residue twiddle = 1;
        Residue square = 1;
        const Residue w2 = Multiply(w, w);
        for (std::size_t j = 0; j < m; ++j) {
            stage.twiddles[j] = twiddle;
            stage.twiddles[m + j] = square;
            twiddle = Multiply(twiddle, w);
            square = Multiply(square, w2);
        }
    }
    return stage;
}

// The stage of three forward on j from `from` to m, with a2 = 0 (`twoBlocks`)
// or not, and back; from where the lanes stop (the last multiple of a
// register's worth).
void ForwardThreeOfResidues(Residue* a, std::size_t m, const ThreeStage& stage, bool twoBlocks, std::size_t from) {
    const Residue* twiddles = stage.twiddles.data();
    if (twoBlocks) {
        for (std::size_t j = from; j < m; ++j) {
            const Residue a0 = a[j];
            const Residue a1 = a[j + m];
            const Residue d = Multiply(a1, stage.w3);
            a[j] = Add(a0, a1);
            a[j + m] = Multiply(AddForProduct(a0, d), twiddles[j]);
            a[j + 2 * m] = Multiply(Subtract(Subtract(a0, a1), d), twiddles[m + j]);
        }
        return;
    }
    for (std::size_t j = from; j < m; ++j) {
        const Residue a0 = a[j];
        const Residue a1 = a[j + m];
        const Residue a2 = a[j + 2 * m];
        const Residue d = Multiply(Subtract(a1, a2), stage.w3);
        a[j] = Add(Add(a0, a1), a2);
        a[j + m] = Multiply(AddForProduct(Subtract(a0, a2), d), twiddles[j]);
        a[j + 2 * m] = Multiply(Subtract(Subtract(a0, a1), d), twiddles[m + j]);
    }
}

void BackwardThreeOfResidues(Residue* a, std::size_t m, const ThreeStage& stage, std::size_t from) {
    const Residue* twiddles = stage.twiddles.data();
    for (std::size_t j = from; j < m; ++j) {
        const Residue u0 = a[j];
        const Residue u1 = Multiply(a[j + m], twiddles[j]);
        const Residue u2 = Multiply(a[j + 2 * m], twiddles[m + j]);
        const Residue d = Multiply(Subtract(u1, u2), stage.w3);
        a[j] = Add(Add(u0, u1), u2);
        a[j + m] = Add(Subtract(u0, u2), d);
        a[j + 2 * m] = Subtract(Subtract(u0, u1), d);
    }
}

// The transform of any length the layouts take, of an array whose entries
// from `count` on are zero: a power of two as above; for 3 m, m = 2^k, one
// stage of three by decimation in frequency, with w of order 3 m and
// w3 = w^m of order 3 (w3^2 = -1 - w3), block r then (sum over s of
// a[j + s m] w3^(r s)) w^(r j) and each block's transform of length m
// (root w^3) after it. With d = (a1 - a2) w3 the sums of blocks 1 and 2
// are a0 - a2 + d and a0 - a1 - d (and with a2 = 0, when count <= 2 m,
// a0 + d and a0 - a1 - d).
void Transform(Residue* a, std::size_t size, std::size_t count) {
    if (!ThreeTimesPowerOfTwo(size)) {
        Forward(a, size, TwiddlesOf(size, false), 2 * count <= size);
        return;
    }
    const std::size_t m = size / 3;
    const ThreeStage& stage = ThreeStageOf(size, false);
    const bool twoBlocks = count <= 2 * m;
    const std::size_t from = ByLanes(
        [&](auto lanes) { return ForwardThreeByLanes(lanes, a, m, stage.twiddles.data(), stage.w3, twoBlocks); });
    ForwardThreeOfResidues(a, m, stage, twoBlocks, from);
    const std::vector<Residue>& table = TwiddlesOf(m, false);
    for (std::size_t r = 0; r < 3; ++r) {
        Forward(a + r * m, m, table);
    }
}

// The inverse of Transform without its scale 1 / size (one operand's
// pieces carry it): each block back, then block r times w^(-r j) and the
// stage of three with w3^-1.
void InverseTransform(Residue* a, std::size_t size) {
    if (!ThreeTimesPowerOfTwo(size)) {
        Backward(a, size, TwiddlesOf(size, true));
        return;
    }
    const std::size_t m = size / 3;
    const std::vector<Residue>& table = TwiddlesOf(m, true);
    for (std::size_t r = 0; r < 3; ++r) {
        Backward(a + r * m, m, table);
    }
    const ThreeStage& stage = ThreeStageOf(size, true);
    const std::size_t from =
        ByLanes([&](auto lanes) { return BackwardThreeByLanes(lanes, a, m, stage.twiddles.data(), stage.w3); });
    BackwardThreeOfResidues(a, m, stage, from);
}

// a[i] = a[i] b[i] (`b` not null) or a[i] a[i] scale, for i < n.
void PointwiseOfResidues(Residue* a, const Residue* b, std::size_t n, Residue scale, std::size_t from) {
    for (std::size_t i = from; i < n; ++i) {
        a[i] = b != nullptr ? Multiply(a[i], b[i]) : Multiply(Multiply(a[i], a[i]), scale);
    }
}

void Pointwise(Residue* a, const Residue* b, std::size_t n, Residue scale) {
    const std::size_t from = ByLanes([&](auto lanes) { return PointwiseByLanes(lanes, a, b, n, scale); });
    PointwiseOfResidues(a, b, n, scale, from);
}

// 1 / size modulo p, the scale the inverse transform leaves out.
Residue InverseOf(std::size_t size) { return Power(size, Prime - 2); }

// a[i] = a[i] scale for i < n.
void ScaledOfResidues(Residue* a, std::size_t n, Residue scale, std::size_t from) {
    for (std::size_t i = from; i < n; ++i) {
        a[i] = Multiply(a[i], scale);
    }
}

// The `bits`-bit pieces of x, the lowest first, each times `scale`, padded
// with zeros to `size`; returns their count, ceil(64 x.size() / bits), in
// `count`. Piece i starts at bit i bits, in limb k = i bits / 64 at s = i
// bits mod 64, and ends in limb k or k + 1: each piece on its own, from the
// two limbs (the second shifted in two steps, since s may be 0), those of
// the last limb's alone.
std::vector<Residue> PiecesOf(std::span<const Limb> x, std::size_t size, unsigned bits, Residue scale,
                              std::size_t& count) {
    std::vector<Residue> pieces(size);
    const Residue mask = (Residue{1} << bits) - 1;
    count = (64 * x.size() + bits - 1) / bits;
    const std::size_t lastStart = 64 * (x.size() - 1);
    std::size_t i = 0;
    for (std::size_t bit = 0; bit < lastStart; bit += bits, ++i) {
        const std::size_t k = bit / 64;
        const unsigned shift = bit % 64;
        pieces[i] = ((x[k] >> shift) | ((x[k + 1] << 1) << (63 - shift))) & mask;
    }
    for (; i < count; ++i) {
        pieces[i] = (x.back() >> (i * bits - lastStart)) & mask;
    }
    if (scale != 1) {
        const std::size_t from =
            ByLanes([&](auto lanes) { return ScaledByLanes(lanes, pieces.data(), count, scale); });
        ScaledOfResidues(pieces.data(), count, scale, from);
    }
    return pieces;
}

// The forward transform of x's pieces (each times `scale`), of length
// `size`.
std::vector<Residue> TransformOf(std::span<const Limb> x, std::size_t size, unsigned bits, Residue scale = 1) {
    std::size_t count = 0;
    std::vector<Residue> a = PiecesOf(x, size, bits, scale, count);
    Transform(a.data(), size, count);
    return a;
}

// The cyclic convolution of length a.size() whose transforms are a (taken
// over) and b, b's pieces scaled by 1 / size (TransformOf(y, size, bits,
// InverseOf(size))): exact coefficients, each a sum of products of pieces
// below p (LayoutFor's bound).
std::vector<Residue> Convolution(std::vector<Residue> a, const std::vector<Residue>& b) {
    Pointwise(a.data(), b.data(), a.size(), 1);
    InverseTransform(a.data(), a.size());
    return a;
}

std::vector<Residue> Convolution(std::span<const Limb> x, std::span<const Limb> y, std::size_t size,
                                 unsigned bits) {
    std::vector<Residue> a = TransformOf(x, size, bits);
    if (x.data() == y.data() && x.size() == y.size()) {
        // A square: one transform, the scale on the pointwise products.
        Pointwise(a.data(), nullptr, size, InverseOf(size));
        InverseTransform(a.data(), size);
        return a;
    }
    return Convolution(std::move(a), TransformOf(y, size, bits, InverseOf(size)));
}

// The coefficients of `bits`-bit pieces carried into product's limbs; returns
// the carry out of the top limb. A coefficient is below p < 2^64, the carry
// after each shift below 2^(65 - bits): their sum needs the wide type. The
// coefficients beyond product's limbs are zero (the product fits), and for
// size bits = 64 product.size() they end exactly at its top.
Residue Carried(const std::vector<Residue>& coefficients, std::span<Limb> product, unsigned bits) {
    const Residue mask = (Residue{1} << bits) - 1;
    Wide carry = 0;
    Residue held = 0;  // bits not yet written, below 2^heldBits
    unsigned heldBits = 0;
    std::size_t limb = 0;
    for (std::size_t i = 0; limb < product.size(); ++i) {
        carry += i < coefficients.size() ? coefficients[i] : 0;
        const Residue piece = static_cast<Residue>(carry) & mask;
        carry >>= bits;
        held |= piece << heldBits;
        heldBits += bits;
        if (heldBits >= 64) {
            product[limb++] = held;
            heldBits -= 64;
            held = piece >> (bits - heldBits);  // the piece's bits above the limb
        }
    }
    return static_cast<Residue>(carry);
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
    Residue carry = Carried(coefficients, product, MersennePieceBits);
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

bool TransformKernelAvailable(TransformKernel kernel) {
    switch (kernel) {
#if TRISYM_LANES_TRANSFORM
        case TransformKernel::Avx512:
            return HasAvx512();
        case TransformKernel::Avx2:
            return HasAvx2();
#else
        case TransformKernel::Avx512:
        case TransformKernel::Avx2:
            return false;
#endif
        case TransformKernel::Portable:
            break;
    }
    return true;
}

TransformCrossover CrossoverOfKernel() {
    switch (chosenKernel.load(std::memory_order_relaxed)) {
        case TransformKernel::Avx512:
            return {500, 1.6};
        case TransformKernel::Avx2:
            return {1500, 0.95};
        case TransformKernel::Portable:
            break;
    }
    return {TransformLimbs, 0.4};
}

TransformKernel UseTransformKernel(TransformKernel kernel) {
    return chosenKernel.exchange(TransformKernelAvailable(kernel) ? kernel : TransformKernel::Portable);
}

TransformedOperand::TransformedOperand(std::span<const Limb> limbs) : limbs_(limbs.begin(), limbs.end()) {}

const std::vector<std::uint64_t>& TransformedOperand::TransformAt(Layout layout) const {
    const std::pair key(layout.size, layout.bits);
    auto found = transforms_.find(key);
    if (found == transforms_.end()) {
        found =
            transforms_.emplace(key, TransformOf(limbs_, layout.size, layout.bits, InverseOf(layout.size))).first;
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
