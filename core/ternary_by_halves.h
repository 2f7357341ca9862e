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

#include <bit>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/big_integer.h"
#include "core/fast_multiplication.h"

namespace trisym {

namespace by_halves {

// x + y·φ, φ the golden ratio (φ² = φ + 1).
template <typename Integer>
struct ZPhi {
    Integer x;
    Integer y;
};

// x y: for big integers by the library's fast multiplication
// (fast_multiplication.h), BigInteger's own being Karatsuba's at best.
template <typename Integer>
Integer Product(const Integer& x, const Integer& y) {
    if constexpr (std::is_integral_v<Integer>) {
        return x * y;
    } else {
        return any_size::Multiply(x, y);
    }
}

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

// The numbers a cut at position p needs (h = k - p, the size of its top).
template <typename Integer>
struct CutWeights {
    Integer weight;    // L(2p)
    Integer upper;     // L(2p - 1): the largest remainder below the cut
    Integer lower;     // L(2p - 2)
    Integer topBound;  // L(2h + 1): the largest remainder of the top's own problem
    // F(2p - 1), F(2p) and their sum F(2p + 1): b^p = F(2p - 1) + F(2p)·φ.
    Factor<Integer> fibOdd;
    Factor<Integer> fibEven;
    Factor<Integer> fibSum;
    // For big integers, about 2^shift / L(2p) (within 2), so that the
    // estimate of r / L(2p) is a multiplication and a shift.
    Factor<Integer> reciprocal;
    std::size_t shift = 0;
    std::size_t dropped = 0;  // the bits of r the estimate ignores
};

// About 2^(n + m) / d, n the bit width of d > 0: within 2 of it, by Newton's
// iteration x' = 2x - d·x² (scaled), each step doubling the bits, with d cut
// to the bits the step needs. Multiplications only, so it runs at the speed
// of the library's multiplication.
inline BigInteger Reciprocal(const BigInteger& d, std::size_t m) {
    const std::size_t n = boost::multiprecision::msb(d) + 1;
    const std::size_t cut = n > m + 8 ? n - (m + 8) : 0;
    const BigInteger top = d >> cut;
    const std::size_t width = n - cut;
    if (m <= 60) {
        return (BigInteger(1) << (width + m)) / top;
    }
    const std::size_t half = m / 2 + 4;
    const BigInteger x = Reciprocal(top, half);
    return (x << (m - half + 1)) - (any_size::Multiply(top, any_size::Multiply(x, x)) >> (2 * half + width - m));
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

// The leaves are converted with 64-bit integers: L(89) is below 2^63.
constexpr int LargestLeaf = 44;
constexpr int DefaultLeaf = 40;

template <typename Integer>
class Converter {
public:
    Converter(int leaf, int skew) : leaf_(leaf), skew_(skew) {
        if (leaf_ < 1 || leaf_ > LargestLeaf) {
            throw std::invalid_argument("leaf size out of range");
        }
        lucas_.assign(2 * static_cast<std::size_t>(LargestLeaf) + 2, 0);
        lucas_[0] = 2;
        lucas_[1] = 1;
        for (std::size_t j = 2; j < lucas_.size(); ++j) {
            lucas_[j] = lucas_[j - 1] + lucas_[j - 2];
        }
    }

    // The digits of `magnitude` (>= 0), top first, "0" for zero.
    std::string Digits(const Integer& magnitude) {
        // L(2k + 1) > φ·b^k - 1 reaches 2^w once k >= w·log 2 / log b
        // (0.72021 …), so k is at least the top position of the magnitude.
        const int top = static_cast<int>(static_cast<double>(BitWidth(magnitude)) * 0.7203) + 1;
        digits_.assign(static_cast<std::size_t>(top) + 1, 0);
        Process(top, magnitude, 0);
        std::string text;
        std::size_t first = 0;
        while (first + 1 < digits_.size() && digits_[first] == 0) {
            ++first;
        }
        text.reserve(digits_.size() - first);
        for (std::size_t i = first; i < digits_.size(); ++i) {
            text += "I01"[digits_[i] + 1];
        }
        return text;
    }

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

    // (F(n), F(n + 1)): from a pair kept for an index at most NearbySteps
    // away by additions (F(m + 2) = F(m + 1) + F(m), F(m - 1) = F(m + 1) -
    // F(m)), else by doubling from (F(m), F(m + 1)), m = n / 2:
    // F(2m) = F(m)·(2F(m + 1) - F(m)), F(2m + 1) = F(m)² + F(m + 1)². The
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
            const auto& [fm, fNext] = FibonacciPair(n / 2);
            const Integer c = Product(fm, Integer(2 * fNext - fm));
            Integer d = Product(fm, fm) + Product(fNext, fNext);
            if (n % 2 != 0) {
                a = std::move(d);
                b = c + a;
            } else {
                a = c;
                b = std::move(d);
            }
        }
        return fibonacci_.emplace(n, std::pair<Integer, Integer>{std::move(a), std::move(b)}).first->second;
    }

    const CutWeights<Integer>& WeightsAt(int p, int h) {
        const auto key = std::pair{p, h};
        if (const auto found = weights_.find(key); found != weights_.end()) {
            return found->second;
        }
        // From F(2p - 2) and F(2p - 1); L(j) = F(j - 1) + F(j + 1).
        const auto& [f2, f1] = FibonacciPair(2 * p - 2);
        const Integer f0 = f1 - f2;  // F(2p - 3)
        const Integer fEven = f1 + f2;
        const Integer fNext = fEven + f1;  // F(2p + 1)
        const Integer weight = f1 + fNext;
        const Integer upper = f2 + fEven;
        const Integer topBound = h == p ? weight + upper : upper;  // L(2p + 1) or L(2p - 1)
        Integer reciprocal = 0;
        std::size_t shift = 0;
        std::size_t dropped = 0;
        if constexpr (!std::is_integral_v<Integer>) {
            // |r| <= L(2k + 1) < 2·L(2p)·L(2h + 1), below 2^(shift - 3).
            const std::size_t m = boost::multiprecision::msb(topBound) + 5;
            reciprocal = Reciprocal(weight, m);
            shift = boost::multiprecision::msb(weight) + 1 + m;
            dropped = boost::multiprecision::msb(weight) > 4 ? boost::multiprecision::msb(weight) - 4 : 0;
        }
        CutWeights<Integer> w{weight,
                              upper,
                              f0 + f1,
                              topBound,
                              Factor<Integer>(f1),
                              Factor<Integer>(fEven),
                              Factor<Integer>(fNext),
                              Factor<Integer>(std::move(reciprocal)),
                              shift,
                              dropped};
        return weights_.emplace(key, std::move(w)).first->second;
    }

    signed char& Cell(std::size_t cell) { return digits_[cell]; }

    // The top-down steps from (k, r), k <= leaf; the digits go to the cells
    // from `cell` on. Returns Σ d_i·b^i over i >= 1.
    ZPhi<Integer> Leaf(int k, std::int64_t r, std::size_t cell) {
        std::int64_t x = 0;  // Horner's rule in b: (x + yφ)·b = (x + y) + (x + 2y)·φ
        std::int64_t y = 0;
        for (int i = k; i >= 1; --i) {
            const auto j = 2 * static_cast<std::size_t>(i);
            int d = 0;
            if (r > lucas_[j - 1]) {
                d = 1;
            } else if (r <= -lucas_[j - 2]) {
                d = -1;
            }
            r -= d * lucas_[j];
            Cell(cell + static_cast<std::size_t>(k - i)) = static_cast<signed char>(d);
            const std::int64_t x2 = x + y + d;
            y = x + 2 * y;
            x = x2;
        }
        Cell(cell + static_cast<std::size_t>(k)) = static_cast<signed char>((r > 0) - (r < 0));
        // The sum so far ends with d_1·b^0: one more factor b.
        return {Integer(x + y), Integer(x + 2 * y)};
    }

    // Lemma 2 at the cells [cell, cell + h], with the changes of rho and of Y
    // (the top's digits scaled down by b^p), the latter summed in `moved`.
    bool MoveUp(std::size_t cell, int h, Integer& rho, ZPhi<std::int64_t>& moved, const CutWeights<Integer>& w) {
        switch (NextTile(&Cell(cell), static_cast<std::size_t>(h) + 1)) {
            case Move::None:
                return false;
            case Move::ByWeight:
                rho -= w.weight;
                moved.x += 1;
                return true;
            case Move::ByUpper:
                rho -= w.upper;
                moved.x -= 1;  // φ - 1
                moved.y += 1;
                return true;
        }
        return false;
    }

    // The process from (k, r), |r| <= L(2k + 1), into the cells from `cell`
    // on (position k first). Returns Σ d_i·b^i over i >= 1.
    ZPhi<Integer> Process(int k, const Integer& r, std::size_t cell) {
        if (k <= leaf_) {
            return Leaf(k, static_cast<std::int64_t>(r), cell);
        }
        const int p = (k + 1) / 2;
        const int h = k - p;
        const CutWeights<Integer>& w = WeightsAt(p, h);
        // The candidate: the conversion of q, an estimate of r / L(2p)
        // lowered so that it lands at or below the right tile (the note's
        // bound). Should it land above, a lower q is taken: the lowest, all
        // I, lies below every remainder, so exactness never rests on the
        // estimate.
        Integer q = EstimateQuotient(r, w) + skew_;
        ZPhi<Integer> a;  // b^p·Y, Y the candidate's digits scaled down by b^p
        Integer rho;
        for (Integer drop = 4;; drop *= 4) {
            if (q < -w.topBound) {
                q = -w.topBound;
            } else if (q > w.topBound) {
                q = w.topBound;
            }
            const ZPhi<Integer> topA = Process(h, q, cell);
            a = TimesPowerOfB({topA.x + static_cast<int>(Cell(cell + static_cast<std::size_t>(h))), topA.y}, w);
            rho = r - Trace(a);
            if (PlaceInTile(&Cell(cell), static_cast<std::size_t>(h) + 1, rho, w.upper, w.lower) != Place::Below) {
                break;
            }
            q -= drop;
        }
        // Up, tile by tile (Lemma 2), to the tile that holds r; b^p times the
        // change of Y is added after.
        ZPhi<std::int64_t> moved{0, 0};
        while (PlaceInTile(&Cell(cell), static_cast<std::size_t>(h) + 1, rho, w.upper, w.lower) == Place::Above) {
            if (!MoveUp(cell, h, rho, moved, w)) {
                throw std::logic_error("ternary by halves: a remainder above the largest tile");
            }
        }
        if (moved.x != 0 || moved.y != 0) {
            const ZPhi<Integer> change = TimesPowerOfB({Integer(moved.x), Integer(moved.y)}, w);
            a.x += change.x;
            a.y += change.y;
        }
        const ZPhi<Integer> bottom = Process(p - 1, rho, cell + static_cast<std::size_t>(h) + 1);
        a.x += bottom.x;
        a.y += bottom.y;
        return a;
    }

    // At least 2 and at most about 8 below r / L(2p) (floor), see the note.
    static Integer EstimateQuotient(const Integer& r, const CutWeights<Integer>& w) {
        if constexpr (std::is_integral_v<Integer>) {
            // Rounded towards zero: up for a negative r.
            return r / w.weight - (r < 0 ? 3 : 2);
        } else {
            // Within 1 of |r| / L(2p) before the lowering. The bits of |r|
            // below L(2p)'s top four add less than 1/8 to the quotient, so a
            // product of two halves does.
            const Integer magnitude = r < 0 ? Integer(-r) : r;
            const Integer u = w.reciprocal.Times(Integer(magnitude >> w.dropped)) >> (w.shift - w.dropped);
            return r < 0 ? Integer(-u - 5) : Integer(u - 4);
        }
    }

    // (x + yφ)·b^p with b^p = f1 + f2·φ: (f1·x + f2·y) + (f1·y + f2·(x + y))·φ,
    // by three products: the φ part is (f1 + f2)·(x + y) - f1·x.
    static ZPhi<Integer> TimesPowerOfB(const ZPhi<Integer>& v, const CutWeights<Integer>& w) {
        const Integer a = w.fibOdd.Times(v.x);
        const Integer b = w.fibEven.Times(v.y);
        const Integer c = w.fibSum.Times(Integer(v.x + v.y));
        return {a + b, c - a};
    }

    // x + yφ plus its conjugate x + y(1 - φ).
    static Integer Trace(const ZPhi<Integer>& v) { return 2 * v.x + v.y; }

    int leaf_;
    int skew_;
    std::vector<std::int64_t> lucas_;  // L(0) … L(2·LargestLeaf + 1)
    std::vector<signed char> digits_;
    std::map<std::pair<int, int>, CutWeights<Integer>> weights_;
    std::map<int, std::pair<Integer, Integer>> fibonacci_;  // (F(n), F(n + 1)) by n
};

}  // namespace by_halves

// The digits of `magnitude` (>= 0) in the mirror-symmetric notation, top
// first, "1", "0", "I", no leading zeros ("0" for zero): the digits of
// DirectDigits. `leaf`: the positions below which the top-down steps run
// (1 … 44). `skew` is added to every estimate of a quotient: the digits do
// not depend on it, only the time does (tests move the estimates with it
// onto the paths that correct them).
template <typename Integer>
std::string TernaryDigitsByHalves(const Integer& magnitude, int leaf = by_halves::DefaultLeaf, int skew = 0) {
    return by_halves::Converter<Integer>(leaf, skew).Digits(magnitude);
}

}  // namespace trisym
