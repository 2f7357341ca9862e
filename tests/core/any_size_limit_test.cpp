// The conversions of any size at their limits: the longest texts accepted
// convert (one digit more is refused, in any_size_conversion_test). Each
// conversion takes about a second or two.
#include "core/any_size_conversion.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstddef>
#include <random>
#include <string>
#include <string_view>

#include "core/big_integer.h"
#include "tests/support/zphi.h"

namespace trisym::any_size {
namespace {

std::string Converted(const std::variant<std::string, InputError>& result) {
    if (const auto* error = std::get_if<InputError>(&result)) {
        ADD_FAILURE() << "refused: " << static_cast<int>(*error);
        return {};
    }
    return std::get<std::string>(result);
}

TEST(AnySizeLimits, TheLongestDecimalTextConvertsAndReadsBack) {
    const std::string nines = "-" + std::string(MaxDecimalDigits, '9');
    const std::string ternary = Converted(DecimalToTernary(nines, TernaryForm::IntegerPart));
    EXPECT_EQ(Converted(TernaryToDecimal(ternary)), nines);
}

// (phi^2)^m in Z[phi] by repeated squaring: no halving of digits, no table.
test_support::BasicZPhi<BigInteger> BasePowerBySquaring(std::size_t m) {
    test_support::BasicZPhi<BigInteger> result{1, 0};
    test_support::BasicZPhi<BigInteger> square{1, 1};
    for (; m != 0; m >>= 1, square = square * square) {
        if ((m & 1U) != 0) {
            result = result * square;
        }
    }
    return result;
}

// The value of a decimal text, its two halves read apart and joined by a
// power of ten: an exact reading of a million digits in a moment, which
// shares nothing with the conversion's writing of them.
BigInteger ReadDecimal(std::string_view digits) {
    if (digits.size() <= 2000) {
        // Without its leading zeros, which BigInteger would read as octal.
        const auto first = digits.find_first_not_of('0');
        return first == std::string_view::npos ? BigInteger(0) : BigInteger(std::string(digits.substr(first)));
    }
    const std::size_t low = digits.size() / 2;
    return ReadDecimal(digits.substr(0, digits.size() - low)) * pow(BigInteger(10), static_cast<unsigned>(low)) +
           ReadDecimal(digits.substr(digits.size() - low));
}

// 16^n - 1, back in decimal: read by halves, it is all ones in binary.
TEST(AnySizeLimits, TheLongestHexadecimalTextConverts) {
    const std::string effs = "0x" + std::string(MaxHexadecimalDigits, 'f');
    const std::string ternary = Converted(DecimalToTernary(effs, TernaryForm::IntegerPart));
    const BigInteger allOnes = (BigInteger(1) << static_cast<unsigned>(4 * MaxHexadecimalDigits)) - 1;
    EXPECT_EQ(ReadDecimal(Converted(TernaryToDecimal(ternary))), allOnes);
}

// Its value, b^m + b^-m = L(2m) for m = CommandLineTernaryDigits - 1, has
// about a million digits: more than a decimal text may have, so it is
// checked in Z[phi] (b^-m is the conjugate of b^m = a + c phi, and their sum
// 2a + c) rather than read back.
TEST(AnySizeLimits, TheLongestTernaryTextConverts) {
    const std::string zeros(CommandLineTernaryDigits - 1, '0');
    const auto power = BasePowerBySquaring(CommandLineTernaryDigits - 1);
    const BigInteger value = 2 * power.a + power.b;
    const std::string decimal = Converted(TernaryToDecimal("1" + zeros));
    ASSERT_FALSE(decimal.empty());
    EXPECT_NE(decimal.front(), '0');
    EXPECT_EQ(ReadDecimal(decimal), value);
    const std::string negated = Converted(TernaryToDecimal("I" + zeros + "," + zeros.substr(1) + "i"));
    EXPECT_EQ(negated, "-" + decimal);
}

// A ternary text of the longest kind, a random block of digits written again
// and again: its sum of d_k b^k from the block's own sum (Horner's rule over
// its digits) by doubling the count of blocks, r blocks then 2r: S(2r) =
// S(r) b^(r len) + S(r), and one block more where the count is odd.
TEST(AnySizeLimits, TheLongestTextOfRandomDigitsConverts) {
    std::mt19937_64 random(3);
    std::string block(24'000, '0');
    for (char& digit : block) {
        digit = "I01"[random() % 3];
    }
    block.front() = '1';
    const auto blockSum = test_support::ValueOfText<BigInteger>(block);
    const auto shift = BasePowerBySquaring(block.size());
    const std::size_t blocks = CommandLineTernaryDigits / block.size();
    std::string digits;
    digits.reserve(blocks * block.size());
    for (std::size_t i = 0; i < blocks; ++i) {
        digits += block;
    }
    // The sum of the top `count` blocks of bits of `blocks`, and b^(count len).
    test_support::BasicZPhi<BigInteger> sum;
    test_support::BasicZPhi<BigInteger> power{1, 0};
    for (int bit = std::bit_width(blocks) - 1; bit >= 0; --bit) {
        sum = sum * power + sum;
        power = power * power;
        if (((blocks >> bit) & 1U) != 0) {
            sum = sum * shift + blockSum;
            power = power * shift;
        }
    }
    ASSERT_GT(digits.size(), CommandLineTernaryDigits - block.size());
    // The sum counts the units digit once and as b^0 + b^-0 it counts twice:
    // the value is Tr(sum) - d_0, Tr(a + c phi) = 2a + c.
    const int units = block.back() == '1' ? 1 : (block.back() == 'I' ? -1 : 0);
    const BigInteger value = 2 * sum.a + sum.b - units;
    EXPECT_EQ(ReadDecimal(Converted(TernaryToDecimal(digits))), value);
}

}  // namespace
}  // namespace trisym::any_size
