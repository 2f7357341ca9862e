// The digits of an integer in the mirror-symmetric notation found by halves:
// exactly the digits of the top-down steps of DirectDigits (direct_digits.h),
// at the cost of multiplications and divisions of numbers half the size
// instead of one full-size subtraction per digit.
//
// The top-down steps form a process on states (position k, remainder r with
// |r| <= L(2k+1)), so a cut at position p splits it: the digits k … p, then
// the process from (p - 1, r - their weight). The digits above the cut come
// from a conversion of half the size, of r / L(2p) lowered by 2, which lands
// at most a few tiles below the right digits (a tile: the remainders that
// share the digits above the cut). An exact test of the remainder at the cut
// says whether the digits are right; while they are not, they move to the
// next tile, a change of their trailing run. The proof, and the bound of the
// moves, are in docs/decimal-to-ternary-by-halves.md.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "core/big_integer.h"
#include "core/fast_multiplication.h"
#include "core/limb_multiplication.h"
#include "core/mersenne_residue.h"

namespace trisym {

namespace by_halves {

// A factor of the many products of one cut: for big integers kept with its
// transforms (FixedFactor), since every subproblem of a level cuts at the
// same positions.
template <typename Integer>
class Factor {
public:
    explicit Factor(Integer value) : value_(std::move(value)) {}
    [[nodiscard]] Integer Times(const Integer& x) const { return value_ * x; }
    [[nodiscard]] const Integer& Value() const { return value_; }

private:
    Integer value_;
};

template <>
class Factor<BigInteger> : public any_size::FixedFactor {
public:
    using FixedFactor::FixedFactor;
};

// The numbers a cut at position p needs, for a top of size h = p or p - 1.
template <typename Integer>
struct CutWeights {
    Integer upper;  // L(2p - 1): the largest remainder below the cut, and of a top of size p - 1
    Integer lower;  // L(2p - 2)
    Integer above;  // L(2p + 1): the largest remainder of a top of size p
    // b^p = (L(2p) + F(2p)·√5) / 2, and F(2p + 1) = (L(2p) + F(2p)) / 2.
    Factor<Integer> lucas;
    Factor<Integer> fibonacci;
    Factor<Integer> fibonacciNext;
    Integer fibonacciBelow;  // F(2p - 1)
    // For big integers, about 2^shift / L(2p) (within 2), so that the
    // estimate of r / L(2p) is a multiplication and a shift.
    Factor<Integer> reciprocal;
    std::size_t shift = 0;
    std::size_t dropped = 0;  // the bits of r the estimate ignores
};

// About 2^(n + m) / d, n the bit width of d > 0: within 2 of it, by Newton's
// iteration x' = x + x·(1 - d·x) (scaled), each step doubling the bits, with
// d cut to the bits the step needs. The error 1 - d·x of a step is some
// 2^-half, so that only its top bits go on to the second product: a step
// costs a product of the whole d by x and one of x by those bits, each of
// about half the size. Multiplications only, so it runs at the speed of the
// library's multiplication.
//
// A seed, X' about 2^e / d' for a d' whose square is about d, with X'^2
// within a relative 2^-half of 2^(2e) / d (half = m / 2 + 4), takes the
// place of the first steps: the last step starts from it (the note).
struct ReciprocalSeed {
    const BigInteger* value = nullptr;  // X'
    std::size_t exponent = 0;           // e
};
inline BigInteger Reciprocal(const BigInteger& d, std::size_t m, ReciprocalSeed seed = {}) {
    const std::size_t n = boost::multiprecision::msb(d) + 1;
    const std::size_t cut = n > m + 8 ? n - (m + 8) : 0;
    const BigInteger top = d >> cut;
    const std::size_t width = n - cut;
    if (m <= 60) {
        return (BigInteger(1) << (width + m)) / top;
    }
    const std::size_t half = m / 2 + 4;
    // x about 2^(width + half) / top, which is 2^(n + half) / d within a
    // relative 2^-width, within 2 of it, in (2^half, 2^(half + 1)].
    BigInteger x;
    if (seed.value != nullptr && 2 * seed.exponent >= n + half) {
        x = any_size::Multiply(*seed.value, *seed.value);
        x >>= 2 * seed.exponent - (n + half);
    } else {
        x = Reciprocal(top, half);
    }
    // e = 2^(width + half) - top·x, of about width bits; the result is
    // x·2^(m - half) + x·e / 2^(width + 2 half - m), where the bits of e
    // below 2^dropped move it by less than 2^(1 + dropped + m - width - half)
    // = 1/32.
    BigInteger e = BigInteger(1) << (width + half);
    e -= any_size::Multiply(top, x);
    const std::size_t dropped = width + half > m + 6 ? width + half - m - 6 : 0;
    e >>= dropped;
    BigInteger result = x << (m - half);
    result += any_size::Multiply(x, e) >> (width + 2 * half - m - dropped);
    return result;
}

// Where rho lies against the tile of the digits top[0] … top[count - 1]
// (positions k … p, the top first; rho = r minus their weight, upper =
// L(2p - 1), lower = L(2p - 2)): Lemma 1 of the note. The tile is an interval
// (its lower end, L(2p - 1)] of rho.
enum class Place { Below, Inside, Above };
template <typename Integer>
Place PlaceInTile(const signed char* top, std::size_t count, const Integer& rho, const Integer& upper,
                  const Integer& lower) {
    if (rho > upper) {
        return Place::Above;
    }
    if (rho < -upper) {
        return Place::Below;
    }
    if (top[count - 1] >= 0 && rho <= -lower) {
        return Place::Below;
    }
    // The lowest non-zero digit: a -1 under a 0 or +1 needs a positive rho.
    std::size_t s = count - 1;
    while (s > 0 && top[s] == 0) {
        --s;
    }
    if (s > 0 && top[s] < 0 && top[s - 1] >= 0 && rho <= 0) {
        return Place::Below;
    }
    return Place::Inside;
}

// Lemma 2 of the note: turns the digits into those of the next tile up. Their
// weight grows by L(2p) (ByWeight) or by L(2p - 1) (ByUpper); None when they
// are all ones, the highest tile.
enum class Move { None, ByWeight, ByUpper };
inline Move NextTile(signed char* top, std::size_t count) {
    std::size_t t = count - 1;
    while (top[t] == 1) {
        if (t == 0) {
            return Move::None;
        }
        --t;
    }
    ++top[t];
    if (t == count - 1) {
        return Move::ByWeight;
    }
    top[t + 1] = -1;
    for (std::size_t i = t + 2; i < count; ++i) {
        top[i] = 0;
    }
    return Move::ByUpper;
}

// The leaves are converted with 128-bit integers where the compiler has
// them (L(177) is below 2^123), else with 64-bit ones (L(89) is below 2^63).
#if defined(__SIZEOF_INT128__)
__extension__ typedef __int128 LeafInteger;
__extension__ typedef unsigned __int128 LeafMagnitude;
constexpr int LargestLeaf = 88;
constexpr int DefaultLeaf = 80;
#else
using LeafInteger = std::int64_t;
using LeafMagnitude = std::uint64_t;
constexpr int LargestLeaf = 44;
constexpr int DefaultLeaf = 40;
#endif

// What the walks of one conversion took: their tests hold them to the
// note's bounds, which no digit shows (the digits are right whatever the
// estimates).
struct WalkCounts {
    std::uint64_t cuts = 0;       // nodes above the leaves
    std::uint64_t steps = 0;      // tiles walked up, in all
    int longest = 0;              // the longest walk of one candidate
    std::uint64_t lowered = 0;    // candidates that lay above r's tile
    std::uint64_t restarted = 0;  // walks given up for the exact quotient
    std::uint64_t wrapped = 0;    // remainders found modulo a Mersenne number
    std::uint64_t unwrapped = 0;  // of those, found again in full (past the bound)
};

// Up to this position a remainder fits 64 bits: L(89) + L(86) < 2^63.
constexpr int SmallLeaf = 44;

// The nodes of up to LargestMiddle positions run on integers of 512 bits
// kept in place, without the heap: below some ten limbs, the allocations and
// the calls of integers of any size cost more than their arithmetic. Every
// number of such a node (remainders, products, the walk's estimates) lies
// below 2^8·φ^(2k + 3), which for k <= 360 is below 2^510.
using MiddleInteger = boost::multiprecision::number<
    boost::multiprecision::cpp_int_backend<512, 512, boost::multiprecision::signed_magnitude,
                                           boost::multiprecision::unchecked, void>,
    boost::multiprecision::et_off>;
constexpr int LargestMiddle = 360;
static_assert(8 + (2 * LargestMiddle + 3) * 0.69424191363061738 < 510, "the middle nodes' numbers fit 512 bits");

template <typename Integer>
constexpr bool IsBig = std::is_same_v<Integer, BigInteger>;

// Where a node whose φ part nobody wants (the root, and each one's lower
// half) finds its remainder modulo 2^(64 n) - 1, from products half the
// length of the whole ones: where the products go by the transform
// (WhereQuicker), never, or always (for tests, at every size).
enum class Wrap { Never, WhereQuicker, Always };

inline WalkCounts& operator+=(WalkCounts& sum, const WalkCounts& more) {
    sum.cuts += more.cuts;
    sum.steps += more.steps;
    sum.longest = std::max(sum.longest, more.longest);
    sum.lowered += more.lowered;
    sum.restarted += more.restarted;
    sum.wrapped += more.wrapped;
    sum.unwrapped += more.unwrapped;
    return sum;
}

template <typename Integer>
class Converter {
public:
    // `middle`: for big integers, the positions up to which a node runs on
    // MiddleInteger (0 for none, at most LargestMiddle).
    Converter(int leaf, int skew, int middle = LargestMiddle, Wrap wrap = Wrap::WhereQuicker)
        : leaf_(leaf), skew_(skew), wrap_(wrap) {
        if (leaf_ < 1 || leaf_ > LargestLeaf) {
            throw std::invalid_argument("leaf size out of range");
        }
        if (middle < 0 || middle > LargestMiddle) {
            throw std::invalid_argument("middle size out of range");
        }
        if constexpr (IsBig<Integer>) {
            if (middle > leaf_) {
                middle_.emplace(leaf, skew, 0);
                middleLimit_ = middle;
            }
        }
        lucas_.assign(2 * static_cast<std::size_t>(LargestLeaf) + 2, 0);
        lucas_[0] = 2;
        lucas_[1] = 1;
        for (std::size_t j = 2; j < lucas_.size(); ++j) {
            lucas_[j] = lucas_[j - 1] + lucas_[j - 2];
        }
        smallLucas_.assign(2 * static_cast<std::size_t>(SmallLeaf) + 2, 0);
        for (std::size_t j = 0; j < smallLucas_.size(); ++j) {
            smallLucas_[j] = static_cast<std::int64_t>(lucas_[j]);
        }
    }

    // The digits of `magnitude` (>= 0), top first, "0" for zero.
    std::string Digits(const Integer& magnitude) {
        // L(2k + 1) > φ·b^k - 1 reaches 2^w once k >= w·log 2 / log b
        // (0.72021 …), so k is at least the top position of the magnitude.
        const int least = static_cast<int>(static_cast<double>(BitWidth(magnitude)) * 0.7203) + 1;
        // From there, or a little higher (leading zeros): block_·2^i
        // positions in all, block_ at most leaf_ + 1, so that every node
        // of a depth has as many positions, halved at its cut, and each cut
        // is twice the one below it.
        int levels = 1;
        while ((least + levels) / levels > leaf_ + 1) {
            levels *= 2;
        }
        block_ = (least + levels) / levels;
        const int top = block_ * levels - 1;
        digits_.assign(static_cast<std::size_t>(top) + 1, 0);
        cells_ = digits_.data();
        counts_ = {};
        if constexpr (IsBig<Integer>) {
            if (middle_) {
                middle_->cells_ = cells_;
                middle_->counts_ = {};
            }
        }
        Process(top, magnitude, 0, false);
        if constexpr (IsBig<Integer>) {
            if (middle_) {
                counts_ += middle_->counts_;
            }
        }
        std::size_t first = 0;
        while (first + 1 < digits_.size() && digits_[first] == 0) {
            ++first;
        }
        // '0' + d, and 'I' - '/' more for -1: arithmetic without a jump or
        // a table, which the compiler does sixteen or more at a time.
        std::string text(digits_.size() - first, '0');
        std::transform(digits_.begin() + static_cast<std::ptrdiff_t>(first), digits_.end(), text.begin(),
                       [](signed char d) { return static_cast<char>('0' + d + ((d >> 7) & ('I' - '/'))); });
        return text;
    }

    [[nodiscard]] const WalkCounts& Counts() const { return counts_; }

private:
    static std::int64_t BitWidth(const Integer& magnitude) {
        if (magnitude == 0) {
            return 0;
        }
        if constexpr (std::is_integral_v<Integer>) {
            return std::bit_width(static_cast<std::uint64_t>(magnitude));
        } else {
            return static_cast<std::int64_t>(boost::multiprecision::msb(magnitude)) + 1;
        }
    }

    static LeafInteger ToLeaf(const Integer& r) {
        if constexpr (std::is_integral_v<Integer> || sizeof(LeafInteger) == sizeof(std::int64_t)) {
            return static_cast<LeafInteger>(r);
        } else {
            const Integer magnitude = r < 0 ? Integer(-r) : r;
            const auto low = static_cast<std::uint64_t>(magnitude & ~std::uint64_t{0});
            const auto high = static_cast<std::uint64_t>(magnitude >> 64);
            const auto value = static_cast<LeafInteger>((static_cast<LeafMagnitude>(high) << 64) | low);
            return r < 0 ? -value : value;
        }
    }

    static Integer FromLeaf(LeafInteger v) {
        if constexpr (std::is_integral_v<Integer> || sizeof(LeafInteger) == sizeof(std::int64_t)) {
            return static_cast<Integer>(v);
        } else {
            const LeafMagnitude magnitude = v < 0 ? -static_cast<LeafMagnitude>(v) : static_cast<LeafMagnitude>(v);
            static_assert(sizeof(boost::multiprecision::limb_type) == sizeof(std::uint64_t));
            // A limb added, not or-ed: the library's or with a built-in
            // integer goes through a temporary that g++ takes for unset.
            Integer value = static_cast<boost::multiprecision::limb_type>(magnitude >> 64);
            value <<= 64;
            value += static_cast<boost::multiprecision::limb_type>(magnitude);
            if (v < 0) {
                value.backend().negate();
            }
            return value;
        }
    }

    // (F(n), F(n + 1)): from a pair kept for an index at most NearbySteps
    // away by additions (F(m + 2) = F(m + 1) + F(m), F(m - 1) = F(m + 1) -
    // F(m)), else by doubling from (F(m), F(m + 1)), m = n / 2, with
    // F(m - 1) = F(m + 1) - F(m): F(2m - 1) = F(m)² + F(m - 1)² and
    // F(2m + 1) = 4F(m)² - F(m - 1)² + 2(-1)^m, two squares (each a
    // transform fewer than a product). The
    // cuts of one level are about twice those of the next and lie a few
    // apart, so that a level costs one doubling step.
    static constexpr int NearbySteps = 8;
    const std::pair<Integer, Integer>& FibonacciPair(int n) {
        const auto near = fibonacci_.lower_bound(n - NearbySteps);
        if (near != fibonacci_.end() && near->first == n) {
            return near->second;
        }
        Integer a = 0;
        Integer b = 1;
        if (near != fibonacci_.end() && near->first <= n + NearbySteps) {
            a = near->second.first;
            b = near->second.second;
            for (int m = near->first; m < n; ++m) {
                a += b;
                std::swap(a, b);  // (F(m + 1), F(m + 2))
            }
            for (int m = near->first; m > n; --m) {
                b = b - a;
                std::swap(a, b);  // (F(m - 1), F(m))
            }
        } else if (n > 0) {
            const int m = n / 2;
            const auto& [fm, fNext] = FibonacciPair(m);
            Integer square = Product(fm, fm);  // F(m)²
            Integer before = fNext;
            before -= fm;
            before = Product(before, before);  // F(m - 1)²
            Integer d = square;                // F(2m + 1)
            d <<= 2;
            d -= before;
            d += m % 2 == 0 ? 2 : -2;
            square += before;  // F(2m - 1)
            Integer c = d;     // F(2m)
            c -= square;
            if (n % 2 != 0) {
                a = std::move(d);
                b = c + a;
            } else {
                a = std::move(c);
                b = std::move(d);
            }
        }
        return fibonacci_.emplace(n, std::pair<Integer, Integer>{std::move(a), std::move(b)}).first->second;
    }

    // x y: for big integers by the library's fast multiplication
    // (fast_multiplication.h), BigInteger's own being Karatsuba's at best.
    static Integer Product(const Integer& x, const Integer& y) {
        if constexpr (IsBig<Integer>) {
            return any_size::Multiply(x, y);
        } else {
            return x * y;
        }
    }

    // The weights of a cut at p, for both sizes of its top.
    const CutWeights<Integer>& WeightsAt(int p) {
        if (const auto found = weights_.find(p); found != weights_.end()) {
            return found->second;
        }
        // From F(2p - 2) and F(2p - 1); L(j) = F(j - 1) + F(j + 1).
        const auto& [f2, f1] = FibonacciPair(2 * p - 2);
        const Integer f0 = f1 - f2;  // F(2p - 3)
        Integer fEven = f1 + f2;
        Integer fNext = fEven + f1;  // F(2p + 1)
        Integer weight = f1 + fNext;
        Integer upper = f2 + fEven;
        Integer above = weight + upper;
        Integer reciprocal = 0;
        std::size_t shift = 0;
        std::size_t dropped = 0;
        if constexpr (IsBig<Integer>) {
            // |r| <= L(2k + 1) < 2·L(2p)·L(2h + 1) <= 2·L(2p)·L(2p + 1),
            // below 2^(shift - 3), and 8 bits more, so that the cut at 2p
            // starts from this one's square (L(4p) = L(2p)^2 - 2).
            const std::size_t m = boost::multiprecision::msb(above) + 13;
            ReciprocalSeed seed;
            if (p % 2 == 0 && p / 2 >= block_) {
                const CutWeights<Integer>& below = WeightsAt(p / 2);
                seed = {&below.reciprocal.Value(), below.shift};
            }
            reciprocal = Reciprocal(weight, m, seed);
            shift = boost::multiprecision::msb(weight) + 1 + m;
            dropped = boost::multiprecision::msb(weight) > 4 ? boost::multiprecision::msb(weight) - 4 : 0;
        }
        CutWeights<Integer> w{std::move(upper),
                              f0 + f1,
                              std::move(above),
                              Factor<Integer>(std::move(weight)),
                              Factor<Integer>(std::move(fEven)),
                              Factor<Integer>(std::move(fNext)),
                              f1,
                              Factor<Integer>(std::move(reciprocal)),
                              shift,
                              dropped};
        return weights_.emplace(p, std::move(w)).first->second;
    }

    signed char& Cell(std::size_t cell) { return cells_[cell]; }

    // One top-down step at position i (j = 2i) on a fixed-width remainder,
    // free of branches: the digits of a random remainder are random, and a
    // mispredicted jump costs more than the step. The sign of L(2i - 1) - r
    // says whether r > L(2i - 1), that of r + L(2i - 2) - 1 whether
    // r <= -L(2i - 2); neither overflows, since |r| <= L(2i + 1). Returns the
    // digit; r becomes the remainder below it.
    template <typename Fixed>
    static int Step(Fixed& r, const Fixed* lucas, std::size_t j) {
        constexpr int signBit = static_cast<int>(sizeof(Fixed) * 8) - 1;
        const Fixed up = (lucas[j - 1] - r) >> signBit;
        const Fixed down = (r + (lucas[j - 2] - 1)) >> signBit;
        r -= lucas[j] & up;
        r += lucas[j] & down;
        return static_cast<int>(down - up);
    }

    // The top-down steps from (k, r), k <= leaf; the digits go to the cells
    // from `cell` on. Returns the φ part of Σ d_i·b^i over i >= 1.
    Integer Leaf(int k, const Integer& remainder, std::size_t cell) {
        LeafInteger r = ToLeaf(remainder);
        LeafInteger x = 0;  // Horner's rule in b: (x + yφ)·b = (x + y) + (x + 2y)·φ
        LeafInteger y = 0;
        signed char* const out = &Cell(cell);
        int i = k;
        // Above position SmallLeaf the remainder may need more than 64 bits.
        for (const LeafInteger* lucas = lucas_.data(); i > SmallLeaf; --i) {
            const int d = Step(r, lucas, 2 * static_cast<std::size_t>(i));
            out[k - i] = static_cast<signed char>(d);
            const LeafInteger x2 = x + y + d;
            y = x + 2 * y;
            x = x2;
        }
        auto small = static_cast<std::int64_t>(r);
        for (const std::int64_t* lucas = smallLucas_.data(); i >= 1; --i) {
            const int d = Step(small, lucas, 2 * static_cast<std::size_t>(i));
            out[k - i] = static_cast<signed char>(d);
            const LeafInteger x2 = x + y + d;
            y = x + 2 * y;
            x = x2;
        }
        out[k] = static_cast<signed char>((small > 0) - (small < 0));
        // The sum so far ends with d_1·b^0: one more factor b.
        return FromLeaf(x + 2 * y);
    }

    // The process from (k, r), |r| <= L(2k + 1), into the cells from `cell`
    // on (position k first). Returns the φ part of A = Σ d_i·b^i over i >= 1
    // when `wanted`, else 0. A's trace needs no return: the digits' value
    // is r, so Tr(A) = r - d_0.
    Integer Process(int k, const Integer& r, std::size_t cell, bool wanted) {
        if (k <= leaf_) {
            return Leaf(k, r, cell);
        }
        if constexpr (IsBig<Integer>) {
            if (k <= middleLimit_) {
                return Integer(middle_->Process(k, MiddleInteger(r), cell, wanted));
            }
        }
        // k + 1 is block_·2^i positions, i >= 1: halves of p.
        const int p = (k + 1) / 2;
        const int h = k - p;
        const auto top = static_cast<std::size_t>(h);
        const CutWeights<Integer>& w = WeightsAt(p);
        ++counts_.cuts;
        const Integer& topBound = h == p ? w.above : w.upper;  // L(2h + 1)
        // The candidate: the conversion of q, an estimate of r / L(2p)
        // lowered so that it lands at or below the right tile (the note's
        // bound). Should it land above, a lower q is taken: the lowest, all
        // I, lies below every remainder, so exactness never rests on the
        // estimate.
        Integer q = EstimateQuotient(r, w) + skew_;
        // Y = t/2 + y·√5/2: the candidate's digits scaled down by b^p, t its
        // trace (q + e_0: the top's value is q), y its φ part; the trace of
        // b^p·Y is (L(2p)·t + 5·F(2p)·y) / 2 = H + 2·F(2p)·y, where H =
        // (L(2p)·t + F(2p)·y) / 2 (an integer: the sum is even), which the φ
        // part needs too. Every temporary is changed in place.
        Integer t;
        Integer y;
        Integer half;  // H
        Integer fibonacciY;
        Integer rho;
        // The walk from an estimate takes at most 7 steps, 13 at cuts of one
        // position (the note), more with a skew; past 64 the candidate is made again from the exact
        // quotient lowered by 2, whose walk takes at most 10 (the note's
        // bound): past 16, a fault, and no endless walk.
        for (bool exact = false;; exact = true) {
            for (Integer drop = 4;; drop *= 4) {
                if (q < -topBound) {
                    q = -topBound;
                } else if (q > topBound) {
                    q = topBound;
                }
                y = Process(h, q, cell, true);
                t = q;
                t += static_cast<int>(Cell(cell + top));
                // The first candidate from the estimate lies within the
                // walk's bound of r's tile (the note), so that |ρ| < 14
                // L(2p + 1): where nobody wants the φ part, ρ alone is
                // needed, and it comes modulo 2^(64 n) - 1. Should ρ come out
                // past that bound anyway, it is found again in full.
                if (wanted || exact || drop != 4 || skew_ != 0 || !Wrapped(w, t, y, r, rho)) {
                    half = w.lucas.Times(t);
                    fibonacciY = w.fibonacci.Times(y);
                    half += fibonacciY;
                    half >>= 1;
                    fibonacciY <<= 1;
                    rho = r;
                    rho -= half;
                    rho -= fibonacciY;
                }
                if (PlaceInTile(&Cell(cell), top + 1, rho, w.upper, w.lower) != Place::Below) {
                    break;
                }
                ++counts_.lowered;
                if (q == -topBound) {
                    // All I: no remainder of the range lies below its tile.
                    throw std::logic_error("ternary by halves: a remainder below the lowest tile");
                }
                q -= drop;
            }
            // Up, tile by tile (Lemma 2), to the tile that holds r: Y grows
            // by 1 (t by 2) or by φ - 1 (t by -1, y by 1), ρ falls by L(2p)
            // or L(2p - 1). The φ part of b^p·Y, F(2p + 1)·(t + y) - H for
            // the candidate's t and y, grows by F(2p) or F(2p - 1): H is
            // lowered by them where the φ part is wanted.
            int steps = exact ? 16 : 64;
            int walked = 0;
            while (steps > 0 && PlaceInTile(&Cell(cell), top + 1, rho, w.upper, w.lower) == Place::Above) {
                --steps;
                ++walked;
                switch (NextTile(&Cell(cell), top + 1)) {
                    case Move::None:
                        throw std::logic_error("ternary by halves: a remainder above the largest tile");
                    case Move::ByWeight:
                        rho -= w.lucas.Value();
                        if (wanted) {
                            half -= w.fibonacci.Value();
                        }
                        break;
                    case Move::ByUpper:
                        rho -= w.upper;
                        if (wanted) {
                            half -= w.fibonacciBelow;
                        }
                        break;
                }
            }
            counts_.steps += static_cast<std::uint64_t>(walked);
            counts_.longest = std::max(counts_.longest, walked);
            if (PlaceInTile(&Cell(cell), top + 1, rho, w.upper, w.lower) == Place::Inside) {
                break;
            }
            ++counts_.restarted;
            if (exact) {
                throw std::logic_error("ternary by halves: a walk longer than its bound");
            }
            q = FloorQuotient(r, w.lucas.Value()) - 2;
        }
        Integer phi = Process(p - 1, rho, cell + top + 1, wanted);
        if (!wanted) {
            return phi;
        }
        // The φ part of b^p·Y, (F(2p)·t + L(2p)·y) / 2, is F(2p + 1)·(t + y)
        // less H: one product more.
        t += y;
        phi += w.fibonacciNext.Times(t);
        phi -= half;
        return phi;
    }

    // ρ = r - (L(2p)·t + 5·F(2p)·y) / 2 modulo 2^(64 n) - 1 for n limbs
    // above L(2p + 1)'s, where that is asked for: true when it lies within
    // 16·L(2p + 1), which the candidate's ρ does; false, rho unchanged,
    // where ρ is to be found in full.
    bool Wrapped(const CutWeights<Integer>& w, const Integer& t, const Integer& y, const Integer& r,
                 Integer& rho) {
        if constexpr (IsBig<Integer>) {
            const std::size_t limbs = w.above.backend().size();
            if (wrap_ == Wrap::Never ||
                (wrap_ == Wrap::WhereQuicker && !any_size::TransformIsQuicker(limbs, t.backend().size()))) {
                return false;
            }
            any_size::MersenneResidue residue(any_size::MersenneLimbsFor(limbs + 2));
            residue.Add(r);
            residue.Add(r);
            residue.SubtractProduct(w.lucas, t);
            residue.SubtractProduct(w.fibonacci, Integer(5 * y));
            Integer twice = residue.LeastMagnitude();
            ++counts_.wrapped;
            if (abs(twice) > 32 * w.above) {
                ++counts_.unwrapped;
                return false;
            }
            rho = twice >> 1;  // exact: the sum is even
            return true;
        } else {
            return false;
        }
    }

    // ⌊r / d⌋, d > 0 (BigInteger's quotient is rounded towards zero).
    static Integer FloorQuotient(const Integer& r, const Integer& d) {
        Integer quotient = r / d;
        if (r < 0 && quotient * d != r) {
            quotient -= 1;
        }
        return quotient;
    }

    // At least 1 and at most 3 below ⌊r / L(2p)⌋ (g of the note), so that
    // the candidate lies below r's tile (g >= 1) and never above it.
    static Integer EstimateQuotient(const Integer& r, const CutWeights<Integer>& w) {
        if constexpr (!IsBig<Integer>) {
            // Rounded towards zero: up for a negative r (g = 1 or 2).
            return r / w.lucas.Value() - (r < 0 ? 2 : 1);
        } else {
            // Before the lowering, above |r| / L(2p) - 11/8 and at most 3/8
            // above it: the bits of r below L(2p)'s top four, dropped by a
            // shift (its floor, so a negative r's magnitude rounded up), move
            // the quotient by less than 1/8, so a product of two halves does.
            Integer u = r >> w.dropped;
            if (r < 0) {
                u.backend().negate();
            }
            u = w.reciprocal.Times(u);
            u >>= w.shift - w.dropped;
            if (r < 0) {
                u.backend().negate();
                u -= 3;
            } else {
                u -= 2;
            }
            return u;
        }
    }

    int leaf_;
    int skew_;
    int block_ = 1;                         // the positions of a leaf
    std::vector<LeafInteger> lucas_;        // L(0) … L(2·LargestLeaf + 1)
    std::vector<std::int64_t> smallLucas_;  // L(0) … L(2·SmallLeaf + 1)
    std::vector<signed char> digits_;
    signed char* cells_ = nullptr;  // digits_, or a converter's above
    WalkCounts counts_;
    // For big integers, the converter of the middle nodes.
    template <typename>
    friend class Converter;
    std::conditional_t<IsBig<Integer>, std::optional<Converter<MiddleInteger>>, std::monostate> middle_;
    int middleLimit_ = 0;
    Wrap wrap_;
    std::map<int, CutWeights<Integer>> weights_;            // by p
    std::map<int, std::pair<Integer, Integer>> fibonacci_;  // (F(n), F(n + 1)) by n
};

}  // namespace by_halves

// The digits of `magnitude` (>= 0) in the mirror-symmetric notation, top
// first, "1", "0", "I", no leading zeros ("0" for zero): the digits of
// DirectDigits. `leaf`: the positions below which the top-down steps run
// (1 … LargestLeaf). `skew` is added to every estimate of a quotient: the digits do
// not depend on it, only the time does (tests move the estimates with it
// onto the paths that correct them). `middle`: for big integers, the
// positions up to which a node runs on MiddleInteger (0 for none), and
// `wrap`, where the remainders wanted alone come modulo a Mersenne number:
// the digits do not depend on them either.
template <typename Integer>
std::string TernaryDigitsByHalves(const Integer& magnitude, int leaf = by_halves::DefaultLeaf, int skew = 0,
                                  int middle = by_halves::LargestMiddle,
                                  by_halves::Wrap wrap = by_halves::Wrap::WhereQuicker) {
    return by_halves::Converter<Integer>(leaf, skew, middle, wrap).Digits(magnitude);
}

}  // namespace trisym
