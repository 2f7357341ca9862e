// Products of limb arrays: schoolbook rows, Karatsuba's halves with the
// difference form (|x0 - x1| |y0 - y1|, whose halves never grow a limb), and
// a long operand cut into pieces as long as the short one; products of
// operands of TransformLimbs limbs and more by the transform.
#include "core/limb_multiplication.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#if defined(__x86_64__) && defined(__GNUC__)
#include <x86intrin.h>
#endif

#include "core/transform_multiplication.h"

namespace trisym::any_size {

namespace {

constexpr unsigned LimbBits = 64;

// *sum = a + b + carry (0 or 1); returns the carry out. On x86-64 the
// processor's own add with carry, so that a row of them is one chain of adc
// and sbb (the sum written straight to its place keeps it out of memory).
#if defined(__x86_64__) && defined(__GNUC__)
inline unsigned char AddCarry(unsigned char carry, Limb a, Limb b, Limb* sum) {
    return _addcarry_u64(carry, a, b, sum);
}

inline unsigned char SubtractBorrow(unsigned char borrow, Limb a, Limb b, Limb* difference) {
    return _subborrow_u64(borrow, a, b, difference);
}
#else
inline unsigned char AddCarry(unsigned char carry, Limb a, Limb b, Limb* sum) {
    const Limb partial = a + b;
    *sum = partial + carry;
    return static_cast<unsigned char>((partial < a ? 1 : 0) | (*sum < partial ? 1 : 0));
}

inline unsigned char SubtractBorrow(unsigned char borrow, Limb a, Limb b, Limb* difference) {
    const Limb partial = a - b;
    *difference = partial - borrow;
    return static_cast<unsigned char>((a < b ? 1 : 0) | (partial < borrow ? 1 : 0));
}
#endif

// a m + addend + carry, at most (2^64 - 1)^2 + 2 (2^64 - 1) = 2^128 - 1:
// the low limb returned, the high one left in `carry`. On x86-64 the five
// instructions the step takes, as one block: GCC's own code for the 128-bit
// sums moves them through memory once a row holds two carries.
#if defined(__x86_64__) && defined(__GNUC__)
inline Limb MultiplyAdd(Limb a, Limb m, Limb addend, Limb& carry) {
    Limb low = a;
    Limb high = 0;
    asm("mulq %[m]\n\t"
        "addq %[addend], %[low]\n\t"
        "adcq $0, %[high]\n\t"
        "addq %[carry], %[low]\n\t"
        "adcq $0, %[high]"
        : [low] "+&a"(low), [high] "=&d"(high)
        : [m] "rm"(m), [addend] "rm"(addend), [carry] "rm"(carry)
        : "cc");
    carry = high;
    return low;
}
#elif defined(__SIZEOF_INT128__)
__extension__ typedef unsigned __int128 Wide;

inline Limb MultiplyAdd(Limb a, Limb m, Limb addend, Limb& carry) {
    const Wide sum = static_cast<Wide>(a) * m + addend + carry;
    carry = static_cast<Limb>(sum >> LimbBits);
    return static_cast<Limb>(sum);
}
#else
inline Limb MultiplyAdd(Limb a, Limb m, Limb addend, Limb& carry) {
    constexpr Limb Mask = 0xFFFF'FFFFULL;
    const Limb lowLow = (a & Mask) * (m & Mask);
    const Limb lowHigh = (a & Mask) * (m >> 32);
    const Limb highLow = (a >> 32) * (m & Mask);
    const Limb highHigh = (a >> 32) * (m >> 32);
    const Limb cross = (lowLow >> 32) + (lowHigh & Mask) + (highLow & Mask);
    Limb low = (cross << 32) | (lowLow & Mask);
    Limb high = highHigh + (lowHigh >> 32) + (highLow >> 32) + (cross >> 32);
    low += addend;
    high += low < addend ? 1 : 0;
    low += carry;
    high += low < carry ? 1 : 0;
    carry = high;
    return low;
}
#endif

// r[0, n) = a[0, n) m; returns the limb above.
Limb MultiplyRow(Limb* r, const Limb* a, std::size_t n, Limb m) {
    Limb carry = 0;
    for (std::size_t i = 0; i < n; ++i) {
        r[i] = MultiplyAdd(a[i], m, 0, carry);
    }
    return carry;
}

// r[0, n) += a[0, n) m; returns the limb above.
Limb AddMultipliedRow(Limb* r, const Limb* a, std::size_t n, Limb m) {
    Limb carry = 0;
    for (std::size_t i = 0; i < n; ++i) {
        r[i] = MultiplyAdd(a[i], m, r[i], carry);
    }
    return carry;
}

// r[0, n] = r[0, n) + a[0, n) (m0 + m1 B) + carry, n >= 1: two rows in one
// pass over r (one load and one store of each limb for two products), each
// row with its own carry; returns the limb above, r[n + 1].
Limb AddMultipliedRows(Limb* r, const Limb* a, std::size_t n, Limb m0, Limb m1, Limb carry = 0) {
    Limb carry1 = 0;
    Limb previous = a[0];
    r[0] = MultiplyAdd(previous, m0, r[0], carry);
    for (std::size_t i = 1; i < n; ++i) {
        const Limb limb = a[i];
        const Limb first = MultiplyAdd(limb, m0, r[i], carry);
        r[i] = MultiplyAdd(previous, m1, first, carry1);
        previous = limb;
    }
    r[n] = MultiplyAdd(previous, m1, carry, carry1);
    return carry1;
}

// r[0, n) = a[0, n) + b[0, n); returns the carry out. r may be a or b.
unsigned char AddSame(Limb* r, const Limb* a, const Limb* b, std::size_t n) {
    unsigned char carry = 0;
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        carry = AddCarry(carry, a[i], b[i], r + i);
        carry = AddCarry(carry, a[i + 1], b[i + 1], r + i + 1);
        carry = AddCarry(carry, a[i + 2], b[i + 2], r + i + 2);
        carry = AddCarry(carry, a[i + 3], b[i + 3], r + i + 3);
    }
    for (; i < n; ++i) {
        carry = AddCarry(carry, a[i], b[i], r + i);
    }
    return carry;
}

// r[0, n) = a[0, n) - b[0, n); returns the borrow out. r may be a or b.
unsigned char SubtractSame(Limb* r, const Limb* a, const Limb* b, std::size_t n) {
    unsigned char borrow = 0;
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        borrow = SubtractBorrow(borrow, a[i], b[i], r + i);
        borrow = SubtractBorrow(borrow, a[i + 1], b[i + 1], r + i + 1);
        borrow = SubtractBorrow(borrow, a[i + 2], b[i + 2], r + i + 2);
        borrow = SubtractBorrow(borrow, a[i + 3], b[i + 3], r + i + 3);
    }
    for (; i < n; ++i) {
        borrow = SubtractBorrow(borrow, a[i], b[i], r + i);
    }
    return borrow;
}

// r[0, n) = a[0, n) + b[0, m), m <= n; returns the carry out. r may be a.
Limb Add(Limb* r, const Limb* a, std::size_t n, const Limb* b, std::size_t m) {
    Limb carry = AddSame(r, a, b, m);
    std::size_t i = m;
    for (; i < n && carry != 0; ++i) {
        r[i] = a[i] + 1;
        carry = r[i] == 0 ? 1 : 0;
    }
    if (r != a) {
        std::copy(a + i, a + n, r + i);
    }
    return carry;
}

// r[0, n) = a[0, n) - b[0, m), m <= n; returns the borrow out. r may be a.
Limb Subtract(Limb* r, const Limb* a, std::size_t n, const Limb* b, std::size_t m) {
    Limb borrow = SubtractSame(r, a, b, m);
    std::size_t i = m;
    for (; i < n && borrow != 0; ++i) {
        r[i] = a[i] - 1;
        borrow = a[i] == 0 ? 1 : 0;
    }
    if (r != a) {
        std::copy(a + i, a + n, r + i);
    }
    return borrow;
}

// a[0, n) against b[0, m), m <= n: negative, zero or positive.
int Compare(const Limb* a, std::size_t n, const Limb* b, std::size_t m) {
    for (std::size_t i = n; i > m; --i) {
        if (a[i - 1] != 0) {
            return 1;
        }
    }
    for (std::size_t i = m; i > 0; --i) {
        if (a[i - 1] != b[i - 1]) {
            return a[i - 1] < b[i - 1] ? -1 : 1;
        }
    }
    return 0;
}

// r[0, n) = |a[0, n) - b[0, m)|, m <= n; true when a < b.
bool AbsoluteDifference(Limb* r, const Limb* a, std::size_t n, const Limb* b, std::size_t m) {
    if (Compare(a, n, b, m) >= 0) {
        Subtract(r, a, n, b, m);
        return false;
    }
    // a < b: a's limbs from m on are zero.
    Subtract(r, b, m, a, m);
    std::fill(r + m, r + n, Limb{0});
    return true;
}

// The first row alone, then two at a time.
void Schoolbook(Limb* r, const Limb* a, std::size_t an, const Limb* b, std::size_t bn) {
    r[an] = MultiplyRow(r, a, an, b[0]);
    std::size_t j = 1;
    for (; j + 2 <= bn; j += 2) {
        r[an + j + 1] = AddMultipliedRows(r + j, a, an, b[j], b[j + 1]);
    }
    if (j < bn) {
        r[an + j] = AddMultipliedRow(r + j, a, an, b[j]);
    }
}

// Whether the transform is the quicker way to a product of an by bn limbs,
// an >= bn > an / 2, by the costs bench/any_size_bench measured: Karatsuba's
// grows as an bn^0.585, the transform's as N log N for N its length
// (TransformLayout's), and equal costs came at N log N = 2.15 an bn^0.585
// (its length jumps at each 2^k and 3 2^k, so the ratio of the two zigzags
// with the size).
bool ByTransform(std::size_t an, std::size_t bn) {
    if (bn < TransformLimbs) {
        return false;
    }
    const auto size = static_cast<double>(TransformLayout(an, bn).size);
    return size * std::log2(size) < 2.15 * static_cast<double>(an) * std::pow(static_cast<double>(bn), 0.585);
}

// The scratch limbs Product(an, bn) uses, the same cases as it.
std::size_t ScratchFor(std::size_t an, std::size_t bn) {
    if (bn < KaratsubaLimbs) {
        return 0;
    }
    const std::size_t low = (an + 1) / 2;
    if (bn > low && ByTransform(an, bn)) {
        return 0;
    }
    if (bn > low) {
        return 4 * low + std::max({ScratchFor(low, low), ScratchFor(an - low, bn - low), 2 * low + 1});
    }
    const std::size_t last = an % bn;
    return 2 * bn + std::max(ScratchFor(bn, bn), last == 0 ? 0 : ScratchFor(bn, last));
}

void Product(Limb* r, const Limb* a, std::size_t an, const Limb* b, std::size_t bn, Limb* scratch);

// an >= bn > low = ceil(an / 2): a = a0 + a1 B^low, b = b0 + b1 B^low, and
// a0 b1 + a1 b0 = a0 b0 + a1 b1 - (a0 - a1)(b0 - b1).
void Karatsuba(Limb* r, const Limb* a, std::size_t an, const Limb* b, std::size_t bn, Limb* scratch) {
    const std::size_t low = (an + 1) / 2;
    const std::size_t aHigh = an - low;
    const std::size_t bHigh = bn - low;
    Limb* aDifference = scratch;
    Limb* bDifference = scratch + low;
    Limb* differences = scratch + 2 * low;
    Limb* rest = scratch + 4 * low;
    const bool aNegative = AbsoluteDifference(aDifference, a, low, a + low, aHigh);
    const bool bNegative = AbsoluteDifference(bDifference, b, low, b + low, bHigh);
    Product(differences, aDifference, low, bDifference, low, rest);
    Product(r, a, low, b, low, rest);
    Product(r + 2 * low, a + low, aHigh, b + low, bHigh, rest);
    // The middle, a0 b1 + a1 b0 < B^(2 low + 1), then added at B^low.
    Limb* middle = rest;
    middle[2 * low] = Add(middle, r, 2 * low, r + 2 * low, aHigh + bHigh);
    if (aNegative == bNegative) {
        Subtract(middle, middle, 2 * low + 1, differences, 2 * low);
    } else {
        Add(middle, middle, 2 * low + 1, differences, 2 * low);
    }
    std::size_t middleSize = 2 * low + 1;
    while (middleSize > 0 && middle[middleSize - 1] == 0) {
        --middleSize;
    }
    Add(r + low, r + low, an + bn - low, middle, middleSize);
}

// bn <= ceil(an / 2): a in pieces of bn limbs, each product added at its
// place.
void ByPieces(Limb* r, const Limb* a, std::size_t an, const Limb* b, std::size_t bn, Limb* scratch) {
    Product(r, a, bn, b, bn, scratch);
    std::fill(r + 2 * bn, r + an + bn, Limb{0});
    Limb* piece = scratch;
    Limb* rest = scratch + 2 * bn;
    for (std::size_t offset = bn; offset < an; offset += bn) {
        const std::size_t length = std::min(bn, an - offset);
        Product(piece, b, bn, a + offset, length, rest);
        Add(r + offset, r + offset, an + bn - offset, piece, bn + length);
    }
}

// r[0, an + bn) = a b, an >= bn >= 1.
void Product(Limb* r, const Limb* a, std::size_t an, const Limb* b, std::size_t bn, Limb* scratch) {
    if (bn < KaratsubaLimbs) {
        Schoolbook(r, a, an, b, bn);
    } else if (bn > (an + 1) / 2 && ByTransform(an, bn)) {
        MultiplyLimbsByTransform(std::span<Limb>(r, an + bn), std::span<const Limb>(a, an),
                                 std::span<const Limb>(b, bn));
    } else if (bn > (an + 1) / 2) {
        Karatsuba(r, a, an, b, bn, scratch);
    } else {
        ByPieces(r, a, an, b, bn, scratch);
    }
}

}  // namespace

void MultiplyLimbs(std::span<Limb> product, std::span<const Limb> x, std::span<const Limb> y) {
    if (x.size() < y.size()) {
        std::swap(x, y);
    }
    std::vector<Limb> scratch(ScratchFor(x.size(), y.size()));
    Product(product.data(), x.data(), x.size(), y.data(), y.size(), scratch.data());
}

void MultiplyLimbsBySchoolbook(std::span<Limb> product, std::span<const Limb> x, std::span<const Limb> y) {
    if (x.size() < y.size()) {
        std::swap(x, y);
    }
    Schoolbook(product.data(), x.data(), x.size(), y.data(), y.size());
}

}  // namespace trisym::any_size
