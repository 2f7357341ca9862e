// The value of a decimal text on limb arrays: directly by blocks of 19
// digits, each multiplying the value above it by 10^19 in one pass over its
// limbs, or by halves, each cut adding the top part's product by its power
// of five into the bottom part's limbs where the power of two puts it.
#include "core/decimal_value.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/character_words.h"
#include "core/fast_multiplication.h"
#include "core/limb_multiplication.h"
#include "core/transform_multiplication.h"

namespace trisym::any_size {

namespace {

constexpr unsigned LimbBits = 64;
// 10^19, the largest power of ten below 2^64, and the digits it takes: a
// value of k blocks, below 10^(19 k) < 2^(64 k), takes k limbs at most.
constexpr std::size_t BlockDigits = 19;
constexpr Limb BlockBase = 10'000'000'000'000'000'000ULL;
// 5^19: 10^(19 m) is 5^(19 m) 2^(19 m), and the products by the powers of
// five are by a third fewer limbs.
constexpr Limb BlockFive = 19'073'486'328'125ULL;

__extension__ typedef unsigned __int128 Wide;

Limb BlockValue(std::string_view digits) {
    Limb value = 0;
    for (const char c : digits) {
        value = value * 10 + static_cast<Limb>(c - '0');
    }
    return value;
}

// The value of the eight digits from `digits` on, eight at a time: the
// digits as the bytes of a word, the first the lowest, paired into values
// of two digits in 16 bits, of four in 32, then of eight.
Limb EightDigitsValue(const char* digits) {
    constexpr Limb Zeros = 0x3030'3030'3030'3030ULL;
    constexpr Limb EveryOther = 0x0000'00FF'0000'00FFULL;
    // 100 and 1000000 10^(...) in one product, 1 and 10000 in the other.
    constexpr Limb Hundreds = 100 + (1'000'000ULL << 32U);
    constexpr Limb Ones = 1 + (10'000ULL << 32U);
    Limb word = LoadLowFirst(digits) - Zeros;
    word = word * 10 + (word >> 8U);
    return (((word & EveryOther) * Hundreds) + (((word >> 16U) & EveryOther) * Ones)) >> 32U;
}

// The value of a whole block, 19 digits: three, then eight and eight.
Limb WholeBlockValue(const char* digits) {
    constexpr Limb Eight = 100'000'000ULL;
    const Limb head = static_cast<Limb>(digits[0] - '0') * 100 + static_cast<Limb>(digits[1] - '0') * 10 +
                      static_cast<Limb>(digits[2] - '0');
    return (head * Eight + EightDigitsValue(digits + 3)) * Eight + EightDigitsValue(digits + 11);
}

// The limbs of `limbs` below its top zeros.
std::size_t SignificantLimbs(std::span<const Limb> limbs) {
    std::size_t size = limbs.size();
    while (size > 0 && limbs[size - 1] == 0) {
        --size;
    }
    return size;
}

// limbs = the value of `digits` (at most limbs.size() blocks, the top one
// taking what the others leave), the limbs above it zero.
void ValueDirectly(std::string_view digits, std::span<Limb> limbs) {
    std::size_t top = digits.size() % BlockDigits;
    if (top == 0 && !digits.empty()) {
        top = BlockDigits;
    }
    std::size_t size = 0;
    if (const Limb first = BlockValue(digits.substr(0, top)); first != 0) {
        limbs[size++] = first;
    }
    for (std::size_t at = top; at < digits.size(); at += BlockDigits) {
        // value 10^19 + block, the block the first carry in.
        Limb carry = WholeBlockValue(digits.data() + at);
        for (std::size_t i = 0; i < size; ++i) {
            const Wide step = static_cast<Wide>(limbs[i]) * BlockBase + carry;
            limbs[i] = static_cast<Limb>(step);
            carry = static_cast<Limb>(step >> LimbBits);
        }
        if (carry != 0) {
            limbs[size++] = carry;
        }
    }
    std::fill(limbs.begin() + static_cast<std::ptrdiff_t>(size), limbs.end(), Limb{0});
}

std::size_t BlocksOf(std::string_view digits) { return (digits.size() + BlockDigits - 1) / BlockDigits; }

// limbs[offset, ...) += addend, the sum fitting in limbs.
void AddAt(std::span<Limb> limbs, std::size_t offset, std::span<const Limb> addend) {
    Limb carry = 0;
    std::size_t i = 0;
    for (; i < addend.size(); ++i) {
        const Wide sum = static_cast<Wide>(limbs[offset + i]) + addend[i] + carry;
        limbs[offset + i] = static_cast<Limb>(sum);
        carry = static_cast<Limb>(sum >> LimbBits);
    }
    for (i += offset; carry != 0; ++i) {
        carry = ++limbs[i] == 0 ? 1 : 0;
    }
}

// limbs += addend 2^shift, the sum fitting in limbs, limbs below
// (addend + 1) 2^shift (the bottom part of a cut, below 10^(19 c) <= the top
// part's product 2^(19 c)), addend not empty. Where the shift is not whole
// limbs, the limb above the addend's top takes the carry: limbs holds at
// most s there, s the addend's top bits shifted out, and s + s + 1 < 2^64.
void AddShifted(std::span<Limb> limbs, std::size_t shift, std::span<const Limb> addend) {
    const std::size_t offset = shift / LimbBits;
    const unsigned bits = shift % LimbBits;
    if (bits == 0) {
        AddAt(limbs, offset, addend);
        return;
    }
    Limb carry = 0;
    Limb below = 0;
    for (std::size_t i = 0; i < addend.size(); ++i) {
        const Limb shifted = (addend[i] << bits) | (below >> (LimbBits - bits));
        below = addend[i];
        const Wide sum = static_cast<Wide>(limbs[offset + i]) + shifted + carry;
        limbs[offset + i] = static_cast<Limb>(sum);
        carry = static_cast<Limb>(sum >> LimbBits);
    }
    if (const Limb top = (below >> (LimbBits - bits)) + carry; top != 0) {
        limbs[offset + addend.size()] += top;
    }
}

// limbs[0, size) = limbs[0, size) m; returns the limb above.
Limb MultiplyBy(std::span<Limb> limbs, Limb m) {
    Limb carry = 0;
    for (Limb& limb : limbs) {
        const Wide step = static_cast<Wide>(limb) * m + carry;
        limb = static_cast<Limb>(step);
        carry = static_cast<Limb>(step >> LimbBits);
    }
    return carry;
}

BigInteger ValueOfLimbs(std::span<const Limb> limbs) {
    const std::size_t size = SignificantLimbs(limbs);
    BigInteger value;
    if constexpr (std::is_same_v<boost::multiprecision::limb_type, Limb>) {
        auto& backend = value.backend();
        backend.resize(static_cast<unsigned>(std::max<std::size_t>(size, 1)),
                       static_cast<unsigned>(std::max<std::size_t>(size, 1)));
        backend.limbs()[0] = 0;
        std::copy_n(limbs.begin(), size, backend.limbs());
        backend.normalize();
    } else {
        import_bits(value, limbs.begin(), limbs.begin() + static_cast<std::ptrdiff_t>(size), LimbBits, false);
    }
    return value;
}

// The blocks of a leaf at most: below this the products by halves cost more
// than the products by one block.
constexpr std::size_t LeafBlocks = 64;

// A power of five, with its transforms when it is large enough for them.
struct Power {
    std::vector<Limb> limbs;
    std::optional<TransformedOperand> transformed;
};

// The value by halves: the cut of level i at c_i blocks, c_0 half the
// blocks, c_(i+1) = c_i / 2 (rounded down), so that
// 5^(19 c_i) = (5^(19 c_(i+1)))^2 5^(19 (c_i mod 2)), one square and at most
// one product by a limb from the power of one level to the next; a part of
// level i of more than c_i blocks is cut there (its top part at most a few
// blocks longer than its bottom part), a shorter one goes down a level
// whole. Each cut takes a product of about half its part's size.
class ByHalves {
public:
    explicit ByHalves(std::size_t blocks) {
        for (std::size_t cut = blocks / 2; cut >= LeafBlocks / 2; cut /= 2) {
            cuts_.push_back(cut);
        }
        // The powers of five of every prefix of the top cut's binary digits,
        // the shortest first; kept for the cuts.
        std::vector<Limb> power{1};
        powers_.resize(cuts_.size());
        const int topBit = cuts_.empty() ? -1 : static_cast<int>(std::bit_width(cuts_.front())) - 1;
        for (int bit = topBit; bit >= 0; --bit) {
            const std::size_t prefix = cuts_.front() >> static_cast<unsigned>(bit);
            if (prefix > 1) {
                std::vector<Limb> square(2 * power.size());
                MultiplyLimbs(square, power, power);
                square.resize(SignificantLimbs(square));
                power = std::move(square);
            }
            if ((prefix & 1U) != 0) {
                if (const Limb above = MultiplyBy(power, BlockFive); above != 0) {
                    power.push_back(above);
                }
            }
            const auto level = static_cast<std::size_t>(bit);
            if (level < cuts_.size()) {
                Power& kept = powers_[level];
                kept.limbs = power;
                if (power.size() >= TransformedFactorLimbs) {
                    kept.transformed.emplace(power);
                }
            }
        }
    }

    // limbs = the value of `digits`, limbs.size() its blocks at least, the
    // limbs above it zero, cut from level `level` down.
    void Value(std::string_view digits, std::size_t level, std::span<Limb> limbs) const {
        const std::size_t blocks = BlocksOf(digits);
        while (level < cuts_.size() && blocks <= cuts_[level]) {
            ++level;
        }
        if (level == cuts_.size() || blocks <= LeafBlocks) {
            ValueDirectly(digits, limbs);
            return;
        }
        const std::size_t lowBlocks = cuts_[level];
        const std::size_t lowDigits = lowBlocks * BlockDigits;
        const auto above = limbs.subspan(lowBlocks);
        std::fill(above.begin(), above.end(), Limb{0});
        const std::string_view high = digits.substr(0, digits.size() - lowDigits);
        Value(digits.substr(high.size()), level + 1, limbs.first(lowBlocks));
        std::vector<Limb> highLimbs(blocks - lowBlocks);
        Value(high, level + 1, highLimbs);
        const std::span<const Limb> top(highLimbs.data(), SignificantLimbs(highLimbs));
        if (top.empty()) {
            return;
        }
        const Power& power = powers_[level];
        std::vector<Limb> product(top.size() + power.limbs.size());
        if (power.transformed && TransformIsQuicker(top.size(), power.limbs.size())) {
            power.transformed->Multiply(product, top);
        } else {
            MultiplyLimbs(product, top, power.limbs);
        }
        AddShifted(limbs, lowDigits, std::span<const Limb>(product.data(), SignificantLimbs(product)));
    }

private:
    std::vector<std::size_t> cuts_;
    std::vector<Power> powers_;
};

}  // namespace

BigInteger DecimalValueDirectly(std::string_view digits) {
    std::vector<Limb> limbs(BlocksOf(digits));
    ValueDirectly(digits, limbs);
    return ValueOfLimbs(limbs);
}

BigInteger DecimalValueByHalves(std::string_view digits) {
    const std::size_t blocks = BlocksOf(digits);
    std::vector<Limb> limbs(blocks);
    ByHalves(blocks).Value(digits, 0, limbs);
    return ValueOfLimbs(limbs);
}

BigInteger DecimalValue(std::string_view digits) {
    return digits.size() > DecimalValueByHalvesDigits ? DecimalValueByHalves(digits)
                                                      : DecimalValueDirectly(digits);
}

}  // namespace trisym::any_size
