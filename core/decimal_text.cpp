// Decimal digits by halves: x < 10^(2c) is q 10^c + r with r < 10^c, and q
// and r are written in turn, r with its leading zeros to c digits; c runs
// through w 2^j, so the powers of ten and their reciprocals serve every
// division of their level.
#include "core/decimal_text.h"

#include <utility>
#include <vector>

#include "core/fast_multiplication.h"
#include "core/newton_division.h"

namespace trisym::any_size {

namespace {

// The pieces written directly: below 10^(2 LeafDigits).
constexpr std::size_t LeafDigits = 256;

// The top division's bits kept beyond its quotient's (a few: corrections
// come often, each one addition), and the fewest bits worth dropping.
constexpr std::size_t TopGuardBits = 4;
constexpr std::size_t TopDroppedBits = 1024;

class HalvingWriter {
public:
    explicit HalvingWriter(std::string& out) : out_(out) {}

    void Write(const BigInteger& magnitude) {
        // Level j splits at 10^(LeafDigits 2^j) what lies below its square;
        // the top level's power splits the magnitude alone.
        BigInteger power = pow(BigInteger(10), static_cast<unsigned>(LeafDigits));
        while (true) {
            BigInteger square = Multiply(power, power);
            if (magnitude < square) {
                break;
            }
            divisors_.emplace_back(std::move(power));
            power = std::move(square);
        }
        if (divisors_.empty()) {
            divisors_.emplace_back(std::move(power));
            Split(magnitude, 0, false);
            return;
        }
        BigInteger quotient;
        BigInteger remainder;
        DivideAtTheTop(magnitude, power, quotient, remainder);
        const std::size_t level = divisors_.size() - 1;
        Split(quotient, level, false);
        Split(remainder, level, quotient != 0);
    }

private:
    // quotient and remainder of magnitude < power^2 by power, the top
    // power, used once: its quotient has only t = bits(magnitude) -
    // bits(power) + 1 bits, so the division goes by the tops of both, s bits
    // dropped, s = bits(power) - t - TopGuardBits. For x' = floor(x / 2^s)
    // and D' = floor(D / 2^s), x' / D' lies above x / D by less than
    // (x / D) 2^s / (D - 2^s), about 2^(t + s - bits(D) + 1) = 2^(1 - guard),
    // and never below it (x >= q D gives x' >= q D'): floor(x' / D') is the
    // quotient q or q + 1, corrected exactly from the whole remainder; and
    // x' < 2^(bits(x) - s) <= D'^2 as NewtonDivisor needs.
    static void DivideAtTheTop(const BigInteger& magnitude, const BigInteger& power, BigInteger& quotient,
                               BigInteger& remainder) {
        const std::size_t powerBits = msb(power) + 1;
        const std::size_t quotientBits = msb(magnitude) + 2 - powerBits;
        if (powerBits <= quotientBits + TopGuardBits + TopDroppedBits) {
            NewtonDivisor(power).Divide(magnitude, quotient, remainder);
            return;
        }
        const std::size_t dropped = powerBits - quotientBits - TopGuardBits;
        NewtonDivisor(power >> dropped).Divide(BigInteger(magnitude >> dropped), quotient, remainder);
        remainder = magnitude - Multiply(quotient, power);
        if (remainder < 0) {
            --quotient;
            remainder += power;
        }
        if (remainder < 0 || remainder >= power) {  // never, by the bounds above
            divide_qr(magnitude, power, quotient, remainder);
        }
    }

    // `value` < (divisor of `level`)^2; `padded`: with its leading zeros,
    // to 2 LeafDigits 2^level digits.
    void Split(const BigInteger& value, std::size_t level, bool padded) {
        if (!padded && value == 0) {
            return;  // a leading piece of nothing
        }
        BigInteger quotient;
        BigInteger remainder;
        divisors_[level].Divide(value, quotient, remainder);
        if (level == 0) {
            WriteLeaf(quotient, padded);
            WriteLeaf(remainder, padded || quotient != 0);
            return;
        }
        Split(quotient, level - 1, padded);
        Split(remainder, level - 1, padded || quotient != 0);
    }

    // `value` < 10^LeafDigits.
    void WriteLeaf(const BigInteger& value, bool padded) {
        if (!padded && value == 0) {
            return;
        }
        const std::string digits = value.str();
        if (padded) {
            out_.append(LeafDigits - digits.size(), '0');
        }
        out_ += digits;
    }

    std::string& out_;
    std::vector<NewtonDivisor> divisors_;  // of 10^(LeafDigits 2^j), j = 0, 1, …
};

}  // namespace

void AppendDecimalDigitsDirectly(const BigInteger& magnitude, std::string& out) { out += magnitude.str(); }

void AppendDecimalDigitsByHalves(const BigInteger& magnitude, std::string& out) {
    if (magnitude == 0) {
        out += '0';
        return;
    }
    HalvingWriter(out).Write(magnitude);
}

void AppendDecimalDigits(const BigInteger& magnitude, std::string& out) {
    if (magnitude == 0 || msb(magnitude) < DecimalByHalvesBits) {
        AppendDecimalDigitsDirectly(magnitude, out);
    } else {
        AppendDecimalDigitsByHalves(magnitude, out);
    }
}

}  // namespace trisym::any_size
