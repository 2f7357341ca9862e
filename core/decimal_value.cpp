// The value of a decimal text: directly by blocks of 19 digits, or by
// halves over the powers 10^(19 2^j).
#include "core/decimal_value.h"

#include <cstdint>
#include <vector>

#include "core/fast_multiplication.h"

namespace trisym::any_size {

namespace {

// 10^19, the largest power of ten below 2^64, and the digits it takes.
constexpr std::size_t BlockDigits = 19;
constexpr std::uint64_t BlockBase = 10'000'000'000'000'000'000ULL;
// 5^19: 10^(19 m) is 5^(19 m) 2^(19 m), and the products by the powers of
// five are by a third fewer limbs.
constexpr std::uint64_t BlockFive = 19'073'486'328'125ULL;

std::uint64_t BlockValue(std::string_view digits) {
    std::uint64_t value = 0;
    for (const char c : digits) {
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return value;
}

// The digits of a leaf at most: below this the products by halves cost more
// than the products by one block.
constexpr std::size_t LeafBlocks = 128;

class ByHalves {
public:
    explicit ByHalves(std::size_t blocks) {
        // powers_[j] = 5^(19 2^j) for every 2^j below the number of blocks.
        BigInteger power(BlockFive);
        for (std::size_t span = 1; span < blocks; span *= 2) {
            BigInteger next = span * 2 < blocks ? Multiply(power, power) : BigInteger();
            powers_.emplace_back(std::move(power));
            power = std::move(next);
        }
    }

    // The value of `digits`, whose length is `blocks` blocks at most (the top
    // block may be short).
    BigInteger Value(std::string_view digits, std::size_t blocks) const {
        if (blocks <= LeafBlocks) {
            return DecimalValueDirectly(digits);
        }
        // The bottom: the largest power of two of blocks below `blocks`.
        std::size_t level = 0;
        while ((std::size_t{2} << level) < blocks) {
            ++level;
        }
        const std::size_t lowBlocks = std::size_t{1} << level;
        const std::size_t lowDigits = lowBlocks * BlockDigits;
        if (digits.size() <= lowDigits) {
            return Value(digits, lowBlocks);
        }
        const std::string_view high = digits.substr(0, digits.size() - lowDigits);
        BigInteger value = powers_[level].Times(Value(high, blocks - lowBlocks));
        value <<= lowDigits;
        value += Value(digits.substr(high.size()), lowBlocks);
        return value;
    }

private:
    std::vector<FixedFactor> powers_;
};

}  // namespace

BigInteger DecimalValueDirectly(std::string_view digits) {
    BigInteger value = 0;
    // The top block takes what the others leave.
    std::size_t top = digits.size() % BlockDigits;
    if (top == 0 && !digits.empty()) {
        top = BlockDigits;
    }
    value = BlockValue(digits.substr(0, top));
    for (std::size_t at = top; at < digits.size(); at += BlockDigits) {
        value *= BlockBase;
        value += BlockValue(digits.substr(at, BlockDigits));
    }
    return value;
}

BigInteger DecimalValueByHalves(std::string_view digits) {
    const std::size_t blocks = (digits.size() + BlockDigits - 1) / BlockDigits;
    return ByHalves(blocks).Value(digits, blocks);
}

BigInteger DecimalValue(std::string_view digits) {
    return digits.size() > DecimalValueByHalvesDigits ? DecimalValueByHalves(digits)
                                                      : DecimalValueDirectly(digits);
}

}  // namespace trisym::any_size
