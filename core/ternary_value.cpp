// Ternary values by weights and by halves.
#include "core/ternary_value.h"

#include <cstdint>
#include <vector>

#include "core/fast_multiplication.h"
#include "core/lucas_window.h"
#include "core/ternary_symbols.h"

namespace trisym::any_size {

namespace {

// a + c phi, phi^2 = phi + 1.
struct GoldenInteger {
    BigInteger a;
    BigInteger c;
};

// Three multiplications: (a + c phi)(p + s phi) = (ap + cs) + (as + cp + cs) phi,
// and as + cp + cs = (a + c)(p + s) - ap.
GoldenInteger Product(const GoldenInteger& x, const GoldenInteger& y) {
    BigInteger ap = Multiply(x.a, y.a);
    BigInteger cs = Multiply(x.c, y.c);
    BigInteger sums = Multiply(BigInteger(x.a + x.c), BigInteger(y.a + y.c));
    sums -= ap;
    ap += cs;
    return {std::move(ap), std::move(sums)};
}

// b^h with the factors its products take kept with their transforms (when
// large enough): a, c and a + c for a product, 2a + c and c for a trace.
struct PowerFactors {
    explicit PowerFactors(const GoldenInteger& power)
        : a(power.a), c(power.c), sum(power.a + power.c), trace(2 * power.a + power.c) {}

    FixedFactor a;
    FixedFactor c;
    FixedFactor sum;
    FixedFactor trace;
};

// Product with x the power; and Tr(x y) in two: with x = (X + U sqrt5) / 2
// for X = Tr(x) = 2a + c and U = c (and y alike), Tr(x y) = (X Y + 5 U V) / 2.
GoldenInteger ProductByPower(const PowerFactors& x, const GoldenInteger& y) {
    BigInteger ap = x.a.Times(y.a);
    BigInteger cs = x.c.Times(y.c);
    BigInteger sums = x.sum.Times(BigInteger(y.a + y.c));
    sums -= ap;
    ap += cs;
    return {std::move(ap), std::move(sums)};
}

BigInteger TraceOfProductByPower(const PowerFactors& x, const GoldenInteger& y) {
    BigInteger traces = x.trace.Times(BigInteger(2 * y.a + y.c));
    traces += 5 * x.c.Times(y.c);
    return traces / 2;
}

// Positions a leaf sums in 64-bit coefficients: the coefficients of
// sum over k < 32 of b^k stay below F(64) < 2^44.
constexpr std::size_t LeafPositions = 32;

class HalvingEvaluator {
public:
    explicit HalvingEvaluator(std::string_view digits) : digits_(digits) {}

    BigInteger Value() {
        // powers_[j] = b^(LeafPositions 2^j), from the leaf's b^32 =
        // F(63) + F(64) phi on by squaring, until a node of
        // LeafPositions 2^level positions covers them all.
        std::size_t level = 0;
        for (std::size_t span = LeafPositions; span < digits_.size(); span *= 2, ++level) {
            powers_.push_back(powers_.empty()
                                  ? GoldenInteger{BigInteger(6'557'470'319'842), BigInteger(10'610'209'857'723)}
                                  : Product(powers_.back(), powers_.back()));
        }
        factors_.reserve(powers_.size());
        for (const GoldenInteger& power : powers_) {
            factors_.emplace_back(power);
        }
        return BigInteger(DigitAt(0)) + Trace(0, level);
    }

private:
    int DigitAt(std::size_t position) const { return DigitOf(digits_[digits_.size() - 1 - position]); }

    // Sum of d_k b^(k - first) over the positions k of the leaf from `first`
    // (the units digit left out), by Horner's rule from its top:
    // (a + c phi)(1 + phi) = (a + c) + (a + 2c) phi.
    GoldenInteger Leaf(std::size_t first) const {
        const std::size_t end = std::min(first + LeafPositions, digits_.size());
        std::int64_t a = 0;
        std::int64_t c = 0;
        for (std::size_t k = end; k-- > first;) {
            const std::int64_t digit = k == 0 ? 0 : DigitAt(k);
            const std::int64_t nextA = a + c + digit;
            c = a + 2 * c;
            a = nextA;
        }
        return {BigInteger(a), BigInteger(c)};
    }

    // Sum of d_k b^(k - first) over the LeafPositions 2^level positions from
    // `first`.
    GoldenInteger Evaluate(std::size_t first, std::size_t level) const {
        if (level == 0) {
            return Leaf(first);
        }
        const std::size_t half = LeafPositions << (level - 1);
        if (first + half >= digits_.size()) {
            return Evaluate(first, level - 1);
        }
        GoldenInteger low = Evaluate(first, level - 1);
        const GoldenInteger high = ProductByPower(factors_[level - 1], Evaluate(first + half, level - 1));
        low.a += high.a;
        low.c += high.c;
        return low;
    }

    // Tr of the same, two multiplications fewer at each level.
    BigInteger Trace(std::size_t first, std::size_t level) const {
        if (level == 0) {
            const GoldenInteger leaf = Leaf(first);
            return 2 * leaf.a + leaf.c;
        }
        const std::size_t half = LeafPositions << (level - 1);
        if (first + half >= digits_.size()) {
            return Trace(first, level - 1);
        }
        BigInteger low = Trace(first, level - 1);
        low += TraceOfProductByPower(factors_[level - 1], Evaluate(first + half, level - 1));
        return low;
    }

    std::string_view digits_;
    std::vector<GoldenInteger> powers_;
    std::vector<PowerFactors> factors_;  // of the same powers
};

}  // namespace

BigInteger TernaryValueByWeights(std::string_view digits) {
    BigInteger sum = 0;
    LucasWindow<BigInteger> lucas;
    for (std::size_t k = 0; k < digits.size(); ++k) {
        const int digit = DigitOf(digits[digits.size() - 1 - k]);
        if (digit == 0) {
            continue;
        }
        if (k == 0) {
            sum += digit;
        } else if (digit > 0) {
            sum += lucas(2 * static_cast<int>(k));
        } else {
            sum -= lucas(2 * static_cast<int>(k));
        }
    }
    return sum;
}

BigInteger TernaryValueByHalves(std::string_view digits) {
    if (digits.empty()) {
        return 0;
    }
    return HalvingEvaluator(digits).Value();
}

BigInteger TernaryValue(std::string_view digits) {
    return digits.size() < TernaryByHalvesDigits ? TernaryValueByWeights(digits) : TernaryValueByHalves(digits);
}

}  // namespace trisym::any_size
