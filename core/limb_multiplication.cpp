// Products of limb arrays: schoolbook rows (two per pass over the result,
// squares by the products above the diagonal, doubled), Karatsuba's halves
// with the difference form (|x0 - x1| |y0 - y1|, whose halves never grow a
// limb), Toom and Cook's thirds and quarters, and a long operand cut into
// pieces as long as the short one; large products by the transform where
// its measured cost is the lower. On x86-64 the carry chains are the processor's add with
// carry (intrinsics, and one asm block per multiply-add step), and the
// schoolbook rows MULX's (limb_rows_mulx.h) where the processor has them;
// elsewhere, the WebAssembly build among them, portable code does the same.
#include "core/limb_multiplication.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#if defined(__x86_64__) && defined(__GNUC__)
#include <x86intrin.h>
#endif

#include "core/limb_rows_mulx.h"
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

// r[0, n) -= a[0, n) m; returns the borrow out of the top limb.
Limb SubtractMultipliedRow(Limb* r, const Limb* a, std::size_t n, Limb m) {
    Limb carry = 0;
    Limb borrow = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Limb product = MultiplyAdd(a[i], m, borrow, carry);
        const Limb limb = r[i];
        r[i] = limb - product;
        borrow = limb < product ? 1 : 0;
    }
    return carry + borrow;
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

// r[0, n) = a[0, n) op b[0, n) by one chain of Step (AddCarry or
// SubtractBorrow), four steps a round; returns the carry or borrow out.
template <unsigned char (*Step)(unsigned char, Limb, Limb, Limb*)>
unsigned char Chain(Limb* r, const Limb* a, const Limb* b, std::size_t n) {
    unsigned char carry = 0;
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        carry = Step(carry, a[i], b[i], r + i);
        carry = Step(carry, a[i + 1], b[i + 1], r + i + 1);
        carry = Step(carry, a[i + 2], b[i + 2], r + i + 2);
        carry = Step(carry, a[i + 3], b[i + 3], r + i + 3);
    }
    for (; i < n; ++i) {
        carry = Step(carry, a[i], b[i], r + i);
    }
    return carry;
}

// r[0, n) = a[0, n) + b[0, n); returns the carry out. r may be a or b.
unsigned char AddSame(Limb* r, const Limb* a, const Limb* b, std::size_t n) { return Chain<AddCarry>(r, a, b, n); }

// r[0, n) = a[0, n) - b[0, n); returns the borrow out. r may be a or b.
unsigned char SubtractSame(Limb* r, const Limb* a, const Limb* b, std::size_t n) {
    return Chain<SubtractBorrow>(r, a, b, n);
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
        const Limb limb = a[i];
        r[i] = limb - 1;
        borrow = limb == 0 ? 1 : 0;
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

// The first row alone, then two at a time; by MULX's rows where the
// processor has them.
void Schoolbook(Limb* r, const Limb* a, std::size_t an, const Limb* b, std::size_t bn) {
#if defined(TRISYM_MULX_ROWS)
    if (MulxRowsChosen()) {
        SchoolbookByMulx(r, a, an, b, bn);
        return;
    }
#endif
    r[an] = MultiplyRow(r, a, an, b[0]);
    std::size_t j = 1;
    for (; j + 2 <= bn; j += 2) {
        r[an + j + 1] = AddMultipliedRows(r + j, a, an, b[j], b[j + 1]);
    }
    if (j < bn) {
        r[an + j] = AddMultipliedRow(r + j, a, an, b[j]);
    }
}

// r[0, 2n) = a[0, n)^2: each product a_i a_j, i < j, once (row 0, then two
// rows at a time, a_i a[i + 1, n) at 2i + 1 and a_(i+1) a[i + 2, n) at 2i + 3,
// the first product of the pair, a_i a_(i+1), carried into the pass of the
// others), the sum doubled, and the squares a_i^2 added on the diagonal:
// about half the products of the rows of a product. By MULX's rows where
// the processor has them.
void SquareBySchoolbook(Limb* r, const Limb* a, std::size_t n) {
#if defined(TRISYM_MULX_ROWS)
    if (MulxRowsChosen()) {
        SquareBySchoolbookByMulx(r, a, n);
        return;
    }
#endif
    // The sum of the products, below B^(2n - 1) / 2, in r[1, 2n - 1); before
    // each pair, r holds it up to r[n + i - 1].
    r[n] = MultiplyRow(r + 1, a + 1, n - 1, a[0]);
    std::size_t i = 1;
    for (; i + 2 < n; i += 2) {
        Limb carry = 0;
        r[2 * i + 1] = MultiplyAdd(a[i], a[i + 1], r[2 * i + 1], carry);
        r[n + i + 1] = AddMultipliedRows(r + 2 * i + 2, a + i + 2, n - i - 2, a[i], a[i + 1], carry);
    }
    if (i + 2 == n) {
        Limb carry = 0;
        r[2 * i + 1] = MultiplyAdd(a[i], a[i + 1], r[2 * i + 1], carry);
        r[2 * i + 2] = carry;
    }
    r[0] = 0;
    r[2 * n - 1] = 0;
    Limb shifted = 0;
    unsigned char carry = 0;
    for (std::size_t k = 0; k < n; ++k) {
        Limb high = 0;
        const Limb low = MultiplyAdd(a[k], a[k], 0, high);
        const Limb r0 = r[2 * k];
        const Limb r1 = r[2 * k + 1];
        carry = AddCarry(carry, (r0 << 1) | shifted, low, r + 2 * k);
        carry = AddCarry(carry, (r1 << 1) | (r0 >> (LimbBits - 1)), high, r + 2 * k + 1);
        shifted = r1 >> (LimbBits - 1);
    }
}

// r[at, n) += value, value small, the sum fitting r[0, n).
void AddAt(Limb* r, std::size_t at, std::size_t n, Limb value) {
    for (std::size_t i = at; i < n && value != 0; ++i) {
        r[i] += value;
        value = r[i] < value ? 1 : 0;
    }
}

// r[at, n) -= value, value small, the difference not negative.
void SubtractAt(Limb* r, std::size_t at, std::size_t n, Limb value) {
    for (std::size_t i = at; i < n && value != 0; ++i) {
        const Limb limb = r[i];
        r[i] = limb - value;
        value = limb < value ? 1 : 0;
    }
}

// The ways to a product of an by bn limbs, an >= bn, the first that fits
// taken: a square's or a product's schoolbook rows below their thresholds,
// the transform where it is the quicker, thirds and halves where the short
// operand reaches past two thirds or one half of the long one, pieces
// otherwise.
enum class Way { SquareRows, Rows, Transform, Quarters, Thirds, Halves, Pieces };

Way WayTo(std::size_t an, std::size_t bn, bool square) {
    if (square ? an < KaratsubaSquareLimbs : bn < KaratsubaLimbs) {
        return square ? Way::SquareRows : Way::Rows;
    }
    if (bn <= (an + 1) / 2) {
        return Way::Pieces;
    }
    if (TransformIsQuicker(an, bn)) {
        return Way::Transform;
    }
    if (bn >= (square ? ToomQuarterSquareLimbs : ToomQuarterLimbs) && bn > 3 * ((an + 3) / 4)) {
        return Way::Quarters;
    }
    if (bn >= (square ? ToomSquareLimbs : ToomLimbs) && bn > 2 * ((an + 2) / 3)) {
        return Way::Thirds;
    }
    return Way::Halves;
}

// The scratch limbs Product(an, bn) uses, the same cases as it.
std::size_t ScratchFor(std::size_t an, std::size_t bn, bool square) {
    switch (WayTo(an, bn, square)) {
        case Way::SquareRows:
        case Way::Rows:
        case Way::Transform:
            return 0;
        case Way::Quarters: {
            const std::size_t n = (an + 3) / 4;
            return 10 * (n + 1) + 8 * (2 * n + 2) +
                   std::max({ScratchFor(n + 1, n + 1, square), ScratchFor(n, n, square),
                             ScratchFor(an - 3 * n, bn - 3 * n, square)});
        }
        case Way::Thirds: {
            const std::size_t n = (an + 2) / 3;
            return 10 * (n + 1) + std::max({ScratchFor(n + 1, n + 1, square), ScratchFor(n, n, square),
                                            ScratchFor(an - 2 * n, bn - 2 * n, square)});
        }
        case Way::Halves: {
            const std::size_t n = (an + 1) / 2;
            return 4 * n + std::max(ScratchFor(n, n, square), ScratchFor(an - n, bn - n, square));
        }
        case Way::Pieces:
            break;
    }
    const std::size_t last = an % bn;
    return 2 * bn + std::max(ScratchFor(bn, bn, false), last == 0 ? 0 : ScratchFor(bn, last, false));
}

// A square is one by that flag, never by equal pointers, which a product of
// a number by its own low limbs has too.
void Product(Limb* r, const Limb* a, std::size_t an, const Limb* b, std::size_t bn, Limb* scratch, bool square);

// an >= bn > low = ceil(an / 2): a = a0 + a1 B^low, b = b0 + b1 B^low, and
// a0 b1 + a1 b0 = a0 b0 + a1 b1 - (a0 - a1)(b0 - b1). A square (a and b the
// same limbs) squares its halves and its difference.
void Karatsuba(Limb* r, const Limb* a, std::size_t an, const Limb* b, std::size_t bn, Limb* scratch, bool square) {
    const std::size_t n = (an + 1) / 2;
    const std::size_t aHigh = an - n;
    const std::size_t bHigh = bn - n;
    Limb* aDifference = scratch;
    Limb* bDifference = square ? aDifference : scratch + n;
    Limb* differences = scratch + 2 * n;
    Limb* rest = scratch + 4 * n;
    const bool aNegative = AbsoluteDifference(aDifference, a, n, a + n, aHigh);
    const bool bNegative = square ? aNegative : AbsoluteDifference(bDifference, b, n, b + n, bHigh);
    Product(differences, aDifference, n, bDifference, n, rest, square);
    Product(r, a, n, b, n, rest, square);
    Product(r + 2 * n, a + n, aHigh, b + n, bHigh, rest, square);
    // With L = a0 b0 = L0 + L1 B^n and H = a1 b1 = H0 + H1 B^n in r, the
    // middle (L + H -+ D) B^n adds L0 + H0 + L1 at B^n and L1 + H1 + H0 at
    // B^2n: T = L1 + H0 once, in r[2n, 3n), then L0 and H1 each added to it.
    const std::size_t size = an + bn;
    const std::size_t h1 = size - 3 * n;
    const Limb tCarry = AddSame(r + 2 * n, r + 2 * n, r + n, n);
    const Limb lowCarry = AddSame(r + n, r + 2 * n, r, n);
    const Limb highCarry = Add(r + 2 * n, r + 2 * n, n, r + 3 * n, h1);
    AddAt(r, 2 * n, size, lowCarry + tCarry);
    AddAt(r, 3 * n, size, highCarry + tCarry);
    if (aNegative == bNegative) {
        SubtractAt(r, 3 * n, size, SubtractSame(r + n, r + n, differences, 2 * n));
    } else {
        AddAt(r, 3 * n, size, AddSame(r + n, r + n, differences, 2 * n));
    }
}

// r[0, n) = r[0, n) / d, exactly (r a multiple of d, d odd): by the
// inverse of d modulo B, limb by limb from the bottom, each limb's borrow
// the high limb of its quotient times d.
void DivideExactly(Limb* r, std::size_t n, Limb d) {
    // d d = 1 mod 8; each of Newton's steps doubles the bits that hold.
    Limb inverse = d;
    for (int step = 0; step < 5; ++step) {
        inverse *= 2 - d * inverse;
    }
    Limb borrow = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Limb limb = r[i];
        const Limb difference = limb - borrow;
        const Limb quotient = difference * inverse;
        r[i] = quotient;
        Limb high = 0;
        MultiplyAdd(quotient, d, 0, high);
        borrow = high + (limb < borrow ? 1 : 0);
    }
}

// r[0, n) = r[0, n) / 2, r even.
void Halve(Limb* r, std::size_t n) {
    for (std::size_t i = 0; i + 1 < n; ++i) {
        r[i] = (r[i] >> 1) | (r[i + 1] << (LimbBits - 1));
    }
    r[n - 1] >>= 1;
}

// e[0, n) = 2 e[0, n) + x[0, m), m <= n, the sum fitting.
void DoubleAndAdd(Limb* e, std::size_t n, const Limb* x, std::size_t m) {
    Limb shifted = 0;
    unsigned char carry = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Limb limb = e[i];
        carry = AddCarry(carry, (limb << 1) | shifted, i < m ? x[i] : 0, e + i);
        shifted = limb >> (LimbBits - 1);
    }
}

// The values of a = a0 + a1 X + a2 X^2 (X = B^n, a2 of `high` limbs) at 1
// and -1 (its magnitude, and whether it is negative), and at 2, each of
// n + 1 limbs.
struct Evaluation {
    Limb* one;
    Limb* minusOne;
    bool negative;
};

Evaluation EvaluateAtOneAndMinusOne(const Limb* a, std::size_t n, std::size_t high, Limb* one, Limb* minusOne) {
    // a0 + a2 in minusOne, then +- a1.
    minusOne[n] = Add(minusOne, a, n, a + 2 * n, high);
    one[n] = minusOne[n] + Add(one, minusOne, n, a + n, n);
    const bool negative = AbsoluteDifference(minusOne, minusOne, n + 1, a + n, n);
    return {one, minusOne, negative};
}

void EvaluateAtTwo(const Limb* a, std::size_t n, std::size_t high, Limb* two) {
    std::copy(a + 2 * n, a + 2 * n + high, two);
    std::fill(two + high, two + n + 1, Limb{0});
    DoubleAndAdd(two, n + 1, a + n, n);
    DoubleAndAdd(two, n + 1, a, n);
}

// an >= bn > 2 ceil(an / 3) = 2n: Toom and Cook's thirds. a and b as
// polynomials of degree 2 in X = B^n, their product r(X) of degree 4 from
// its values at 0, 1, -1, 2 and infinity, by Bodrato's sequence of exact
// steps (each value it forms is a sum of products of the thirds, never
// negative):
//   t1 = (r(2) - r(-1)) / 3 = r1 + r2 + 3 r3 + 5 r4,
//   t2 = (r(1) - r(-1)) / 2 = r1 + r3,   t3 = r(1) - r0 = r1 + r2 + r3 + r4,
//   t1 = (t1 - t3) / 2 = r3 + 2 r4,
//   r2 = t3 - t2 - r4,   r3 = t1 - 2 r4,   r1 = t2 - r3.
// r0 and r4 go straight to their places in r, the rest in the scratch.
void Toom3(Limb* r, const Limb* a, std::size_t an, const Limb* b, std::size_t bn, Limb* scratch, bool square) {
    const std::size_t n = (an + 2) / 3;
    const std::size_t aHigh = an - 2 * n;
    const std::size_t bHigh = bn - 2 * n;
    const std::size_t size = an + bn;
    const std::size_t wide = 2 * n + 2;
    Limb* atOne = scratch;
    Limb* atMinusOne = atOne + wide;
    Limb* atTwo = atMinusOne + wide;
    Limb* aOne = atTwo + wide;
    Limb* aMinusOne = aOne + (n + 1);
    Limb* bOne = aMinusOne + (n + 1);
    Limb* bMinusOne = bOne + (n + 1);
    Limb* rest = bMinusOne + (n + 1);
    const Evaluation aValues = EvaluateAtOneAndMinusOne(a, n, aHigh, aOne, aMinusOne);
    const Evaluation bValues = square ? aValues : EvaluateAtOneAndMinusOne(b, n, bHigh, bOne, bMinusOne);
    Product(atOne, aValues.one, n + 1, bValues.one, n + 1, rest, square);
    Product(atMinusOne, aValues.minusOne, n + 1, bValues.minusOne, n + 1, rest, square);
    const bool minusOneNegative = aValues.negative != bValues.negative;
    EvaluateAtTwo(a, n, aHigh, aOne);
    if (!square) {
        EvaluateAtTwo(b, n, bHigh, bOne);
    }
    Product(atTwo, aOne, n + 1, square ? aOne : bOne, n + 1, rest, square);
    Product(r, a, n, b, n, rest, square);
    Product(r + 4 * n, a + 2 * n, aHigh, b + 2 * n, bHigh, rest, square);
    const Limb* r0 = r;
    const Limb* r4 = r + 4 * n;
    const std::size_t r4Size = size - 4 * n;
    // t1 in atTwo, t2 in atMinusOne, t3 in atOne.
    if (minusOneNegative) {
        AddSame(atTwo, atTwo, atMinusOne, wide);
        AddSame(atMinusOne, atOne, atMinusOne, wide);
    } else {
        SubtractSame(atTwo, atTwo, atMinusOne, wide);
        SubtractSame(atMinusOne, atOne, atMinusOne, wide);
    }
    DivideExactly(atTwo, wide, 3);
    Halve(atMinusOne, wide);
    Subtract(atOne, atOne, wide, r0, 2 * n);
    SubtractSame(atTwo, atTwo, atOne, wide);
    Halve(atTwo, wide);
    // r2 in atOne, r3 in atTwo, r1 in atMinusOne.
    SubtractSame(atOne, atOne, atMinusOne, wide);
    Subtract(atOne, atOne, wide, r4, r4Size);
    Subtract(atTwo, atTwo, wide, r4, r4Size);
    Subtract(atTwo, atTwo, wide, r4, r4Size);
    SubtractSame(atMinusOne, atMinusOne, atTwo, wide);
    std::fill(r + 2 * n, r + 4 * n, Limb{0});
    for (const auto& [value, at] : {std::pair{atMinusOne, n}, std::pair{atOne, 2 * n}, std::pair{atTwo, 3 * n}}) {
        std::size_t length = wide;
        while (length > 0 && value[length - 1] == 0) {
            --length;
        }
        Add(r + at, r + at, size - at, value, length);
    }
}

// The values of a = a0 + a1 X + a2 X^2 + a3 X^3 (X = B^n, a3 of `high`
// limbs) at 1, -1, 2, -2, and 8 a(1/2), each of n + 1 limbs (a(2) and
// 8 a(1/2) are below 15 B^n), with the signs of a(-1) and a(-2).
struct QuarterValues {
    Limb* one;
    Limb* minusOne;
    Limb* two;
    Limb* minusTwo;
    Limb* half;
    bool minusOneNegative;
    bool minusTwoNegative;
};

QuarterValues EvaluateQuarters(const Limb* a, std::size_t n, std::size_t high, Limb* values) {
    const std::size_t w = n + 1;
    QuarterValues v{values, values + w, values + 2 * w, values + 3 * w, values + 4 * w, false, false};
    const Limb* a1 = a + n;
    const Limb* a2 = a + 2 * n;
    const Limb* a3 = a + 3 * n;
    // a0 + a2 in minusOne, a1 + a3 in two, then their sum and difference.
    v.minusOne[n] = AddSame(v.minusOne, a, a2, n);
    v.two[n] = Add(v.two, a1, n, a3, high);
    AddSame(v.one, v.minusOne, v.two, w);
    v.minusOneNegative = AbsoluteDifference(v.minusOne, v.minusOne, w, v.two, w);
    // a0 + 4 a2 in two, 2 a1 + 8 a3 in half, then their sum and difference.
    std::copy(a2, a2 + n, v.two);
    v.two[n] = 0;
    DoubleAndAdd(v.two, w, a, 0);
    DoubleAndAdd(v.two, w, a, n);
    std::copy(a3, a3 + high, v.half);
    std::fill(v.half + high, v.half + w, Limb{0});
    DoubleAndAdd(v.half, w, a1, 0);
    DoubleAndAdd(v.half, w, a1, n);
    DoubleAndAdd(v.half, w, a1, 0);
    AddSame(v.minusTwo, v.two, v.half, w);
    v.minusTwoNegative = AbsoluteDifference(v.two, v.two, w, v.half, w);
    std::swap(v.two, v.minusTwo);
    // 8 a0 + 4 a1 + 2 a2 + a3, from the bottom: ((2 a0 + a1) 2 + a2) 2 + a3.
    std::copy(a, a + n, v.half);
    v.half[n] = 0;
    DoubleAndAdd(v.half, w, a1, n);
    DoubleAndAdd(v.half, w, a2, n);
    DoubleAndAdd(v.half, w, a3, high);
    return v;
}

// an >= bn > 3 ceil(an / 4) = 3n: Toom and Cook's quarters. a and b as
// polynomials of degree 3 in X = B^n, their product r(X) = c0 + … + c6 X^6
// from its values at 0, infinity, 1, -1, 2, -2 and 64 r(1/2), by a
// sequence of exact steps in which every value formed is a sum of the
// c_i with non-negative weights, never negative:
//   E1 = (r(1) + r(-1)) / 2 = c0 + c2 + c4 + c6,  O1 = (r(1) - r(-1)) / 2 = c1 + c3 + c5,
//   E2 = (r(2) + r(-2)) / 2 = c0 + 4 c2 + 16 c4 + 64 c6,  O2 = (r(2) - r(-2)) / 4 = c1 + 4 c3 + 16 c5,
//   e1 = E1 - c0 - c6 = c2 + c4,  e2 = (E2 - c0 - 64 c6) / 4 = c2 + 4 c4,
//   c4 = (e2 - e1) / 3,  c2 = e1 - c4,
//   h = (64 r(1/2) - 64 c0 - 16 c2 - 4 c4 - c6) / 2 = 16 c1 + 4 c3 + c5,
//   s = (O2 + h - 8 O1) / 9 = c1 + c5,  c3 = O1 - s,
//   c1 = (16 h - O2 - 60 c3) / 255,  c5 = s - c1.
// c0 and c6 go straight to their places in r, the rest in the scratch.
void Toom4(Limb* r, const Limb* a, std::size_t an, const Limb* b, std::size_t bn, Limb* scratch, bool square) {
    const std::size_t n = (an + 3) / 4;
    const std::size_t aHigh = an - 3 * n;
    const std::size_t bHigh = bn - 3 * n;
    const std::size_t size = an + bn;
    const std::size_t w = n + 1;
    const std::size_t wide = 2 * n + 2;
    Limb* aValues = scratch;
    Limb* bValues = aValues + 5 * w;
    Limb* one = bValues + 5 * w;
    Limb* minusOne = one + wide;
    Limb* two = minusOne + wide;
    Limb* minusTwo = two + wide;
    Limb* half = minusTwo + wide;
    Limb* c0 = half + wide;
    Limb* c6 = c0 + wide;
    Limb* temp = c6 + wide;
    Limb* rest = temp + wide;
    const QuarterValues av = EvaluateQuarters(a, n, aHigh, aValues);
    const QuarterValues bv = square ? av : EvaluateQuarters(b, n, bHigh, bValues);
    Product(one, av.one, w, bv.one, w, rest, square);
    Product(minusOne, av.minusOne, w, bv.minusOne, w, rest, square);
    Product(two, av.two, w, bv.two, w, rest, square);
    Product(minusTwo, av.minusTwo, w, bv.minusTwo, w, rest, square);
    Product(half, av.half, w, bv.half, w, rest, square);
    Product(r, a, n, b, n, rest, square);
    Product(r + 6 * n, a + 3 * n, aHigh, b + 3 * n, bHigh, rest, square);
    std::copy(r, r + 2 * n, c0);
    std::fill(c0 + 2 * n, c0 + wide, Limb{0});
    const std::size_t c6Size = size - 6 * n;
    std::copy(r + 6 * n, r + size, c6);
    std::fill(c6 + c6Size, c6 + wide, Limb{0});
    // r(x) >= |r(-x)|: their sum and difference, each not negative, are
    // 2 E and 2 O (x = 1) or 2 E and 4 O (x = 2), which is which by the
    // sign of r(-x). The even part goes to `plus`, the odd one to `minus`.
    const auto evenAndOdd = [wide, temp](Limb* plus, Limb* minus, bool negative) {
        AddSame(temp, plus, minus, wide);
        SubtractSame(plus, plus, minus, wide);
        if (negative) {
            std::copy(temp, temp + wide, minus);
        } else {
            std::copy(plus, plus + wide, minus);
            std::copy(temp, temp + wide, plus);
        }
    };
    evenAndOdd(one, minusOne, av.minusOneNegative != bv.minusOneNegative);
    Halve(one, wide);
    Halve(minusOne, wide);  // E1, O1
    evenAndOdd(two, minusTwo, av.minusTwoNegative != bv.minusTwoNegative);
    Halve(two, wide);
    Halve(minusTwo, wide);
    Halve(minusTwo, wide);  // E2, O2
    SubtractSame(one, one, c0, wide);
    SubtractSame(one, one, c6, wide);  // e1
    SubtractSame(two, two, c0, wide);
    SubtractMultipliedRow(two, c6, wide, 64);
    Halve(two, wide);
    Halve(two, wide);  // e2
    SubtractSame(two, two, one, wide);
    DivideExactly(two, wide, 3);        // c4
    SubtractSame(one, one, two, wide);  // c2
    SubtractMultipliedRow(half, c0, wide, 64);
    SubtractMultipliedRow(half, one, wide, 16);
    SubtractMultipliedRow(half, two, wide, 4);
    SubtractSame(half, half, c6, wide);
    Halve(half, wide);  // h
    AddSame(temp, minusTwo, half, wide);
    SubtractMultipliedRow(temp, minusOne, wide, 8);
    DivideExactly(temp, wide, 9);                  // s
    SubtractSame(minusOne, minusOne, temp, wide);  // c3
    MultiplyRow(half, half, wide, 16);
    SubtractSame(half, half, minusTwo, wide);
    SubtractMultipliedRow(half, minusOne, wide, 60);
    DivideExactly(half, wide, 255);        // c1
    SubtractSame(temp, temp, half, wide);  // c5
    std::fill(r + 2 * n, r + 6 * n, Limb{0});
    for (const auto& [value, at] : {std::pair{half, n}, std::pair{one, 2 * n}, std::pair{minusOne, 3 * n},
                                    std::pair{two, 4 * n}, std::pair{temp, 5 * n}}) {
        std::size_t length = wide;
        while (length > 0 && value[length - 1] == 0) {
            --length;
        }
        Add(r + at, r + at, size - at, value, length);
    }
}

// bn <= ceil(an / 2): a in pieces of bn limbs, each product added at its
// place.
void ByPieces(Limb* r, const Limb* a, std::size_t an, const Limb* b, std::size_t bn, Limb* scratch) {
    Product(r, a, bn, b, bn, scratch, false);
    std::fill(r + 2 * bn, r + an + bn, Limb{0});
    Limb* piece = scratch;
    Limb* rest = scratch + 2 * bn;
    for (std::size_t offset = bn; offset < an; offset += bn) {
        const std::size_t length = std::min(bn, an - offset);
        Product(piece, b, bn, a + offset, length, rest, false);
        Add(r + offset, r + offset, an + bn - offset, piece, bn + length);
    }
}

// r[0, an + bn) = a b, an >= bn >= 1.
void Product(Limb* r, const Limb* a, std::size_t an, const Limb* b, std::size_t bn, Limb* scratch, bool square) {
    switch (WayTo(an, bn, square)) {
        case Way::SquareRows:
            SquareBySchoolbook(r, a, an);
            break;
        case Way::Rows:
            Schoolbook(r, a, an, b, bn);
            break;
        case Way::Transform:
            MultiplyLimbsByTransform(std::span<Limb>(r, an + bn), std::span<const Limb>(a, an),
                                     std::span<const Limb>(b, bn));
            break;
        case Way::Quarters:
            Toom4(r, a, an, b, bn, scratch, square);
            break;
        case Way::Thirds:
            Toom3(r, a, an, b, bn, scratch, square);
            break;
        case Way::Halves:
            Karatsuba(r, a, an, b, bn, scratch, square);
            break;
        case Way::Pieces:
            ByPieces(r, a, an, b, bn, scratch);
            break;
    }
}

}  // namespace

// The halves' and thirds' cost grows about as an bn^0.585, the transform's
// as N log N for N its length (TransformLayout's); their ratio where they
// are equal was measured side by side with each kernel (CrossoverOfKernel's).
bool TransformIsQuicker(std::size_t an, std::size_t bn) {
    if (an < bn) {
        std::swap(an, bn);
    }
    const TransformCrossover crossover = CrossoverOfKernel();
    if (bn < crossover.limbs) {
        return false;
    }
    const auto size = static_cast<double>(TransformLayout(an, bn).size);
    return size * std::log2(size) <
           crossover.factor * static_cast<double>(an) * std::pow(static_cast<double>(bn), 0.585);
}
void MultiplyLimbs(std::span<Limb> product, std::span<const Limb> x, std::span<const Limb> y) {
    if (x.size() < y.size()) {
        std::swap(x, y);
    }
    const bool square = x.data() == y.data() && x.size() == y.size();
    std::vector<Limb> scratch(ScratchFor(x.size(), y.size(), square));
    Product(product.data(), x.data(), x.size(), y.data(), y.size(), scratch.data(), square);
}

void MultiplyLimbsBySchoolbook(std::span<Limb> product, std::span<const Limb> x, std::span<const Limb> y) {
    if (x.size() < y.size()) {
        std::swap(x, y);
    }
    Schoolbook(product.data(), x.data(), x.size(), y.data(), y.size());
}

}  // namespace trisym::any_size
