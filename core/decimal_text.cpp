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

class HalvingWriter {
public:
    explicit HalvingWriter(std::string& out) : out_(out) {}

    void Write(const BigInteger& magnitude) {
        // Level j splits at 10^(LeafDigits 2^j) what lies below its square.
        BigInteger power = pow(BigInteger(10), static_cast<unsigned>(LeafDigits));
        while (true) {
            BigInteger square = Multiply(power, power);
            divisors_.emplace_back(std::move(power));
            if (magnitude < square) {
                break;
            }
            power = std::move(square);
        }
        const std::size_t level = divisors_.size() - 1;
        Split(magnitude, level, false);
    }

private:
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
