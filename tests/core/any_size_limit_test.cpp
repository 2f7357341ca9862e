// The conversions of any size at their limits: the longest texts accepted
// convert (one digit more is refused, in any_size_conversion_test). Each
// conversion takes about a second.
#include "core/any_size_conversion.h"

#include <gtest/gtest.h>

#include <string>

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

TEST(AnySizeLimits, TheLongestHexadecimalTextConverts) {
    const std::string effs = "0x" + std::string(MaxHexadecimalDigits, 'f');
    const std::string ternary = Converted(DecimalToTernary(effs, TernaryForm::IntegerPart));
    EXPECT_EQ(Converted(TernaryToDecimal(ternary)), BigInteger(effs).str());
}

// Its value, b^m + b^-m = L(2m) for m = CommandLineTernaryDigits - 1, has about
// 100,300 digits: more than a decimal text may have, so it is checked in
// Z[phi] rather than read back.
TEST(AnySizeLimits, TheLongestTernaryTextConverts) {
    const std::string zeros(CommandLineTernaryDigits - 1, '0');
    const std::string whole = "1" + zeros + "," + zeros.substr(1) + "1";
    const auto value = test_support::ValueOfText<BigInteger>(whole);
    ASSERT_EQ(value.b, 0);
    EXPECT_EQ(Converted(TernaryToDecimal(whole)), value.a.str());
    EXPECT_EQ(Converted(TernaryToDecimal("1" + zeros)), value.a.str());
}

}  // namespace
}  // namespace trisym::any_size
